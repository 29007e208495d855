#include "ui/qt/CPortSettingDlg.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/DialogControls.h"
#include "ui/qt/KeyList.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/TranslatedText.h"

#include "behaviour/KeyLists.h"
#include "behaviour/SpokenName.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using zel::DestinationList;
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

// What a listing found is offered even when another part of it failed:
// one unreadable device folder must not hide the ports that were found.
void AddNames(SortedComboBox& list, const DestinationList& found)
{
    for (const std::string& name : found.names)
        list.AddString(QString::fromStdString(name));
}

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
    , sources(std::move(sources))
{
    NameControlsForScreenReaders();
    AddKeyList();
    notListed->setObjectName("notListed");
    notListed->setWordWrap(true);
    notListed->hide();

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

void CPortSettingDlg::OnInitDialog()
{
    FillPrinterList();
    const DestinationList ports = sources.ports();
    SayWhyNotListed(*controls.portList, ports);
    AddNames(*controls.portList, ports);
    ShowMode(behaviour.OnInitDialog(!ports.names.empty()));
}

void CPortSettingDlg::FillPrinterList()
{
    const DestinationList printers = sources.printers();
    AddNames(*controls.printerList, printers);
    SayWhyNotListed(*controls.printerList, printers);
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
    const auto outcome = behaviour.OnOkClicked(ChoiceIn(*controls.portList), ChoiceIn(*controls.printerList));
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

PortSettingsBehaviour::ListChoice CPortSettingDlg::ChoiceIn(const SortedComboBox& list)
{
    PortSettingsBehaviour::ListChoice choice;
    if (list.currentIndex() >= 0)
        choice.chosen = list.currentText().toStdString();
    choice.empty = list.count() == 0;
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
