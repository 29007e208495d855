#include "ui/CPortSettingDlg.h"

#include "ui/DialogBuilder.h"
#include "ui/SendOutcomeText.h"
#include "ui/SortedComboBox.h"
#include "ui/SpokenName.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using zel::DestinationKind;
using zel::DestinationList;
using zel::ListFailureText;
using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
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

// The colon only ties the button to its list on screen; a screen reader
// need not say it, nor the mnemonic marker.
QString NameOfList(const QRadioButton& radio)
{
    QString text = zel::SpokenName(radio.text());
    if (text.endsWith(" :"))
        text.chop(2);
    return text;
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
    SayWhyNotListed(*controls.portList, DestinationKind::Port, ports);
    // Without ports the dialog opens with neither button checked and both
    // lists enabled, so that a printer can still be chosen.
    if (ports.names.empty())
        return;
    AddNames(*controls.portList, ports);
    // Enables the port list and disables the printer list (toggled).
    controls.directPort->setChecked(true);
}

void CPortSettingDlg::FillPrinterList()
{
    const DestinationList printers = sources.printers();
    AddNames(*controls.printerList, printers);
    SayWhyNotListed(*controls.printerList, DestinationKind::PrinterQueue, printers);
}

void CPortSettingDlg::SayWhyNotListed(SortedComboBox& list, DestinationKind kind, const DestinationList& found)
{
    if (found.ok())
        return;
    const QString sentence = ListFailureText(found);
    list.setAccessibleDescription(sentence);
    // The port list's sentence first, as the lists stand.
    QStringList lines{notListed->text(), sentence};
    if (kind == DestinationKind::Port)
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
    controls.portList->setEnabled(true);
    controls.printerList->setEnabled(false);
}

void CPortSettingDlg::OnPrinterDriverClicked()
{
    controls.portList->setEnabled(false);
    controls.printerList->setEnabled(true);
}

void CPortSettingDlg::OnOkClicked()
{
    directToPort = controls.directPort->isChecked() ? 1 : 0;
    SortedComboBox* chosenFrom = directToPort ? controls.portList : controls.printerList;
    // Nothing chosen in the list that counts: stay open, and say so without
    // a word, for those who cannot see that nothing is chosen.
    if (chosenFrom->currentIndex() < 0) {
        QApplication::beep();
        chosenFrom->setFocus(Qt::OtherFocusReason);
        return;
    }
    name = chosenFrom->currentText();
    accept();
}

// Each radio button captions the list beside it.
void CPortSettingDlg::NameControlsForScreenReaders()
{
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
