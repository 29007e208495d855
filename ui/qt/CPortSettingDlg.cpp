/*
 * Builds the dialog from its template and carries events between Qt and the presenter. Checks, OK,
 * F1 and finished list readings go to the presenter, which answers through the host methods,
 * naming controls by id. Both lists are read at opening; after that, port notices start new
 * readings of the ports and a timer those of the printers. OK does not close the dialog by itself:
 * the presenter does so through Accept, while Cancel rejects directly.
 */
#include "ui/qt/CPortSettingDlg.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogControls.h"
#include "ui/qt/ListReading.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"
#include "ui/qt/TranslatedText.h"

#include "behaviour/SpokenName.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSocketNotifier>
#include <QTimer>

using zel::DestinationList;
using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::ListReading;
using zel::MessageBox;
using zel::PortSettingsPresenter;
using zel::PortSettingsTemplate;
using zel::SortedComboBox;
using zel::StatusNote;
using zel::Translated;
using zel::Wording;

namespace {

// Left of the buttons, in dialog units: free in the template.
constexpr QRect kStatusNoteArea(20, 74, 204, 10);

QString NameOfList(const QRadioButton& radio)
{
    return QString::fromStdString(zel::SpokenCaption(radio.text().toStdString()));
}

} // namespace

CPortSettingDlg::Controls::Controls(const DialogControls& built)
    : ok(built.Get<QPushButton>(IDOK))
    , cancel(built.Get<QPushButton>(IDCANCEL))
    , portList(built.Get<SortedComboBox>(IDC_PORT_LIST))
    , directPort(built.Get<QRadioButton>(IDC_DIRECT_PORT))
    , printerDriver(built.Get<QRadioButton>(IDC_PRINTER_DRIVER))
    , printerList(built.Get<SortedComboBox>(IDC_PRINTER_LIST))
{
}

// Members are initialised in the order the class declares them, so sources is filled before the
// two readings use it. They take it from the member, since the parameter has been moved from by
// then. ownSize comes after controls, when the template has been built.
CPortSettingDlg::CPortSettingDlg(QWidget* parent, DestinationSources sources)
    : QDialog(parent)
    , controls(DialogBuilder::Build(*this, PortSettingsTemplate()))
    , notListed(new QLabel(this))
    , statusNote(new StatusNote(this))
    , presenter(*this)
    , sources(std::move(sources))
    , ownSize(size())
    , portReading(new ListReading(
          this->sources.ports,
          [this](const DestinationList& found, bool) {
              // portReading is looked up through this when the callback runs, not when it is made
              // here, where the pointer is not yet set.
              presenter.OnListRead(PortSettingsPresenter::List::Ports, found, portReading->LastTook());
          },
          this))
    , printerReading(new ListReading(
          this->sources.printers,
          [this](const DestinationList& found, bool) {
              presenter.OnListRead(PortSettingsPresenter::List::Printers, found, printerReading->LastTook());
          },
          this))
    , queuePoll(new QTimer(this))
{
    NameControlsForScreenReaders();
    OfferKeyList();
    notListed->setObjectName("notListed");
    DialogControls::Tag(*notListed, IDC_NOT_LISTED);
    notListed->setWordWrap(true);
    notListed->hide();
    statusNote->setGeometry(DialogBuilder::ToPixels(font(), kStatusNoteArea));
    ConnectButtons();

    // Nothing takes the focus here, so it goes to the first tab stop, OK.
    presenter.OnOpened();
    // Started after OnOpened, so the presenter knows of the opening before a result of this
    // reading can reach it.
    portReading->Read();
    FollowPrinterList();
    WatchPorts();
}

void CPortSettingDlg::ConnectButtons()
{
    // toggled, not clicked: a screen reader's Toggle action clicks nothing.
    // Checking one button unchecks the other; only the checked one counts.
    for (QRadioButton* radio : {controls.directPort, controls.printerDriver}) {
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            // The false tells the presenter that the check did not come from a mnemonic;
            // eventFilter passes true for those.
            if (checked)
                presenter.OnRadioChecked(DialogControls::IdOf(radio), false);
        });
        radio->installEventFilter(this);
    }
    // Both choices are taken at the moment of the click, whichever button is checked.
    connect(controls.ok, &QPushButton::clicked, this,
            [this] { presenter.OnOkClicked(ChosenIn(*controls.portList), ChosenIn(*controls.printerList)); });
    connect(controls.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPortSettingDlg::FollowPrinterList()
{
    printerReading->Read();
    // The timer stands still until the presenter calls PollQueuesEvery.
    connect(queuePoll, &QTimer::timeout, printerReading, &ListReading::Read);
}

void CPortSettingDlg::WatchPorts()
{
    if (sources.watchPorts)
        portWatch = sources.watchPorts();
    // Without a watch function, or when it returns none, ports are read at opening only.
    if (!portWatch)
        return;
    auto* notices = new QSocketNotifier(portWatch->Descriptor(), QSocketNotifier::Read, this);
    connect(notices, &QSocketNotifier::activated, this, [this] {
        // The notifier fires for as long as the descriptor has unread data, so the reports are
        // taken at each notice; the list is read anew only when TakeReports returns true.
        if (portWatch->TakeReports())
            portReading->Read();
    });
}

bool CPortSettingDlg::ListsRead() const
{
    return presenter.ListsRead();
}

std::optional<std::string> CPortSettingDlg::ChosenIn(const SortedComboBox& list) const
{
    // Keeps "nothing chosen" apart from an item whose text is empty.
    if (list.currentIndex() < 0)
        return std::nullopt;
    return list.currentText().toStdString();
}

void CPortSettingDlg::OfferKeyList()
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { presenter.OnHelp(); });
}

// Each radio button captions the list beside it.
void CPortSettingDlg::NameControlsForScreenReaders()
{
    controls.directPort->setAccessibleName(NameOfList(*controls.directPort));
    controls.printerDriver->setAccessibleName(NameOfList(*controls.printerDriver));
    controls.portList->SetCaption(controls.directPort);
    controls.printerList->SetCaption(controls.printerDriver);
}

// A radio button's mnemonic goes to the behaviour at once, not as Qt's
// click a moment later.
bool CPortSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    // The cast and the id hold because ConnectButtons installs this filter on the two radio
    // buttons alone.
    presenter.OnRadioChecked(DialogControls::IdOf(static_cast<QWidget*>(watched)), true);
    // Stops the event here, so that Qt does not click the button as well.
    return true;
}

void CPortSettingDlg::ShowMessage(const zel::Message& message)
{
    MessageBox::Show(message);
}

void CPortSettingDlg::Focus(int id)
{
    if (QWidget* control = DialogControls::Lookup(*this, id))
        control->setFocus(Qt::OtherFocusReason);
}

// Not reported back as the user's check: the behaviour made it.
void CPortSettingDlg::Check(int id)
{
    auto* radio = static_cast<QRadioButton*>(DialogControls::Lookup(*this, id));
    // Silences this button only. The other one, unchecked by it, still emits toggled, but with
    // false, which ConnectButtons ignores.
    const QSignalBlocker quiet(radio);
    radio->setChecked(true);
}

void CPortSettingDlg::Enable(int id, bool enabled)
{
    DialogControls::Lookup(*this, id)->setEnabled(enabled);
}

void CPortSettingDlg::Fill(int id, const std::vector<std::string>& names)
{
    // The id must be that of one of the two lists, as the cast is not checked.
    static_cast<SortedComboBox*>(DialogControls::Lookup(*this, id))->SetItems(names);
}

void CPortSettingDlg::Describe(int id, const Wording& description)
{
    DialogControls::Lookup(*this, id)->setAccessibleDescription(Translated(description));
}

void CPortSettingDlg::DescribeWindow(const Wording& description)
{
    setAccessibleDescription(Translated(description));
}

void CPortSettingDlg::SayStatus(const Wording& text)
{
    statusNote->Say(Translated(text));
}

// Under the buttons, as wide as the row of controls above it.
void CPortSettingDlg::ShowNotListed(const Wording& text)
{
    notListed->setText(Translated(text));
    // An empty text means there is nothing to explain, so the dialog goes back to the template's
    // size.
    if (notListed->text().isEmpty()) {
        notListed->hide();
        setFixedSize(ownSize);
        return;
    }
    const QRect buttons = controls.ok->geometry().united(controls.cancel->geometry());
    const int left = controls.directPort->x();
    const int gap = buttons.height() / 2;
    const int width = buttons.right() - left;
    // QRect's bottom() is the last row inside. Buttons at y 100 with height 24 end at 123; with a
    // gap of 12 the note starts at 135, and if it is 30 high it ends at 164.
    notListed->setGeometry(left, buttons.bottom() + gap, width, notListed->heightForWidth(width));
    // In that example the dialog becomes 176 high. The height is worked out from the buttons, not
    // from the present size, so repeated calls do not make it grow.
    setFixedSize(ownSize.width(), notListed->geometry().bottom() + gap);
    notListed->show();
}

void CPortSettingDlg::PollQueuesEvery(std::chrono::milliseconds interval)
{
    // On a running timer this starts the wait afresh with the new interval.
    queuePoll->start(interval);
}

void CPortSettingDlg::SetDirectToPort(int directToPort)
{
    this->directToPort = directToPort;
}

void CPortSettingDlg::Accept(const std::string& name)
{
    // Set before accept(), so that the caller finds it once exec() returns. directToPort arrives
    // separately, through SetDirectToPort.
    this->name = QString::fromStdString(name);
    accept();
}
