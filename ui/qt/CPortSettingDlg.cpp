#include "ui/qt/CPortSettingDlg.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogControls.h"
#include "ui/qt/KeyList.h"
#include "ui/qt/ListReading.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/StatusNote.h"
#include "ui/qt/TranslatedText.h"

#include "behaviour/KeyLists.h"
#include "behaviour/SpokenName.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTimer>

using zel::DestinationList;
using zel::ListReading;
using zel::StatusNote;
using zel::MessageBox;
using zel::PortSettingsBehaviour;
using zel::Translated;
using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::OfferKeyList;
using zel::PortSettingsTemplate;
using zel::SortedComboBox;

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

CPortSettingDlg::CPortSettingDlg(QWidget* parent, DestinationSources sources)
    : QDialog(parent)
    , controls(DialogBuilder::Build(*this, PortSettingsTemplate()))
    , notListed(new QLabel(this))
    , statusNote(new StatusNote(this))
    , sources(std::move(sources))
    , portReading(new ListReading(
          this->sources.ports, [this](const DestinationList& found, bool first) { OnPortsListed(found, first); },
          this))
    , printerReading(new ListReading(
          this->sources.printers,
          [this](const DestinationList& found, bool first) { OnPrintersListed(found, first); }, this))
    , queuePoll(new QTimer(this))
{
    NameControlsForScreenReaders();
    AddKeyList();
    notListed->setObjectName("notListed");
    notListed->setWordWrap(true);
    notListed->hide();
    statusNote->setGeometry(DialogBuilder::ToPixels(font(), kStatusNoteArea));

    // toggled, not clicked: a screen reader's Toggle action clicks nothing.
    // Checking one button unchecks the other; only the checked one acts.
    connect(controls.directPort, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnDirectPortClicked();
    });
    connect(controls.printerDriver, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            OnPrinterDriverClicked();
    });
    controls.directPort->installEventFilter(this);
    controls.printerDriver->installEventFilter(this);
    connect(controls.ok, &QPushButton::clicked, this, &CPortSettingDlg::OnOkClicked);
    connect(controls.cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Nothing takes the focus here, so it goes to the first tab stop, OK.
    OnInitDialog();
}

// The lists come when they are read; until then the dialog is in Neither
// mode, OK says that they are still being read, and Cancel works.
void CPortSettingDlg::OnInitDialog()
{
    SayReading();
    portReading->Read();
    FollowPrinterList();
    WatchPorts();
}

void CPortSettingDlg::FollowPrinterList()
{
    printerReading->Read();
    // No server tells a client of its queues unasked: a light question
    // every few seconds, only while the dialog is open.
    connect(queuePoll, &QTimer::timeout, printerReading, &ListReading::Read);
    queuePoll->start(PortSettingsBehaviour::kQueuePollShortest);
}

void CPortSettingDlg::WatchPorts()
{
    if (sources.watchPorts)
        portWatch = sources.watchPorts();
    if (!portWatch)
        return;
    auto* notices = new QSocketNotifier(portWatch->Descriptor(), QSocketNotifier::Read, this);
    connect(notices, &QSocketNotifier::activated, this, [this] {
        if (portWatch->TakeReports())
            portReading->Read();
    });
}

bool CPortSettingDlg::ListsRead() const
{
    return portReading->Done() && printerReading->Done();
}

void CPortSettingDlg::SayReading()
{
    controls.portList->setAccessibleDescription(Translated(PortSettingsBehaviour::Reading(PortSettingsBehaviour::List::Ports)));
    controls.printerList->setAccessibleDescription(
        Translated(PortSettingsBehaviour::Reading(PortSettingsBehaviour::List::Printers)));
    statusNote->Say(Translated(PortSettingsBehaviour::Reading(PortSettingsBehaviour::List::Printers)));
}

void CPortSettingDlg::OnPortsListed(const DestinationList& ports, bool first)
{
    if (!first) {
        Refill(*controls.portList, ports);
        return;
    }
    Fill(*controls.portList, ports, *printerReading);
    ShowMode(behaviour.OnInitDialog(!ports.names.empty()));
}

void CPortSettingDlg::OnPrintersListed(const DestinationList& printers, bool first)
{
    queuePoll->setInterval(PortSettingsBehaviour::QueuePollInterval(printerReading->LastTook()));
    if (first)
        Fill(*controls.printerList, printers, *portReading);
    else
        Refill(*controls.printerList, printers);
}

// What a listing found is offered even when another part of it failed:
// one unreadable device folder must not hide the ports that were found.
void CPortSettingDlg::Fill(SortedComboBox& list, const DestinationList& found, const ListReading& other)
{
    list.setAccessibleDescription(QString());
    list.SetItems(found.names);
    SayWhyNotListed(list, found);
    if (other.Done())
        statusNote->hide();
}

void CPortSettingDlg::Refill(SortedComboBox& list, const DestinationList& found)
{
    if (!found.ok())
        return;
    const std::optional<zel::Wording> changes = PortSettingsBehaviour::SayChanges(list.Items(), found.names);
    if (!changes)
        return;
    list.SetItems(found.names);
    statusNote->Say(Translated(*changes));
}

void CPortSettingDlg::SayWhyNotListed(SortedComboBox& list, const DestinationList& found)
{
    const std::optional<zel::Wording> why = PortSettingsBehaviour::WhyNotListed(found);
    if (!why)
        return;
    const QString sentence = Translated(*why);
    list.setAccessibleDescription(sentence);
    // The port list's sentence first, as the lists stand.
    QStringList lines{notListed->text(), sentence};
    if (&list == controls.portList)
        std::swap(lines[0], lines[1]);
    lines.removeAll(QString());
    notListed->setText(lines.join('\n'));
    const QRect buttons = controls.ok->geometry().united(controls.cancel->geometry());
    const int left = controls.directPort->x();
    const int gap = buttons.height() / 2;
    const int width = buttons.right() - left;
    notListed->setGeometry(left, buttons.bottom() + gap, width, notListed->heightForWidth(width));
    setFixedSize(this->width(), notListed->geometry().bottom() + gap);
    notListed->show();
}

void CPortSettingDlg::OnDirectPortClicked()
{
    ShowMode(behaviour.OnDirectPortClicked());
}

void CPortSettingDlg::OnPrinterDriverClicked()
{
    ShowMode(behaviour.OnPrinterDriverClicked());
}

void CPortSettingDlg::OnOkClicked()
{
    const auto outcome = behaviour.OnOkClicked(ChoiceIn(*controls.portList, *portReading),
                                               ChoiceIn(*controls.printerList, *printerReading));
    directToPort = outcome.directToPort;
    if (outcome.name) {
        name = QString::fromStdString(*outcome.name);
        accept();
        return;
    }
    // The dialog stays open; the box says why, then the list takes the focus.
    MessageBox::Show(*outcome.message);
    if (QWidget* list = DialogControls::Lookup(*this, *outcome.focus))
        list->setFocus(Qt::OtherFocusReason);
}

// A button is only ever checked here: checking one unchecks the other,
// and in Neither mode none was checked yet.
void CPortSettingDlg::ShowMode(const PortSettingsBehaviour::ModeView& view)
{
    if (view.directPortChecked)
        controls.directPort->setChecked(true);
    if (view.printerDriverChecked)
        controls.printerDriver->setChecked(true);
    controls.portList->setEnabled(view.portListEnabled);
    controls.printerList->setEnabled(view.printerListEnabled);
}

PortSettingsBehaviour::ListChoice CPortSettingDlg::ChoiceIn(const SortedComboBox& list, const ListReading& reading)
{
    PortSettingsBehaviour::ListChoice choice;
    if (list.currentIndex() >= 0)
        choice.chosen = list.currentText().toStdString();
    choice.empty = list.count() == 0;
    choice.reading = !reading.Done();
    return choice;
}

void CPortSettingDlg::AddKeyList()
{
    OfferKeyList(*this, zel::PortSettingsKeys());
}

// Each radio button captions the list beside it. The description is heard
// with the title: the radio buttons are no tab stops.
void CPortSettingDlg::NameControlsForScreenReaders()
{
    setAccessibleDescription(tr("Alt+D: the list of ports. Alt+P: the list of printers. F1 lists all keys."));
    controls.directPort->setAccessibleName(NameOfList(*controls.directPort));
    controls.printerDriver->setAccessibleName(NameOfList(*controls.printerDriver));
    controls.portList->SetCaption(controls.directPort);
    controls.printerList->SetCaption(controls.printerDriver);
}

// A radio button's mnemonic acts as a click at once and then hands the
// focus to its list, where the user goes on choosing.
bool CPortSettingDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    const bool direct = watched == controls.directPort;
    (direct ? controls.directPort : controls.printerDriver)->click();
    (direct ? controls.portList : controls.printerList)->setFocus(Qt::ShortcutFocusReason);
    return true;
}
