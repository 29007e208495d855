#include "ui/CPortSettingDlg.h"

#include "ui/DialogBuilder.h"
#include "ui/SortedComboBox.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QPushButton>
#include <QRadioButton>

using zel::DestinationList;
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
// need not say it.
QString SpokenName(const QRadioButton& radio)
{
    QString text = radio.text();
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
    , sources(std::move(sources))
{
    NameControlsForScreenReaders();

    connect(controls.directPort, &QRadioButton::clicked, this, &CPortSettingDlg::OnDirectPortClicked);
    connect(controls.printerDriver, &QRadioButton::clicked, this, &CPortSettingDlg::OnPrinterDriverClicked);
    connect(controls.ok, &QPushButton::clicked, this, &CPortSettingDlg::OnOkClicked);
    connect(controls.cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Nothing takes the focus here, so it goes to the first tab stop, OK.
    OnInitDialog();
}

void CPortSettingDlg::OnInitDialog()
{
    FillPrinterList();
    const DestinationList ports = sources.ports();
    // Without ports the dialog opens with neither button checked and both
    // lists enabled, so that a printer can still be chosen.
    if (ports.names.empty())
        return;
    AddNames(*controls.portList, ports);
    controls.directPort->setChecked(true);
    OnDirectPortClicked();
}

void CPortSettingDlg::FillPrinterList()
{
    AddNames(*controls.printerList, sources.printers());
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
    const SortedComboBox* chosenFrom = directToPort ? controls.portList : controls.printerList;
    // Nothing chosen in the list that counts: stay open, without a word.
    if (chosenFrom->currentIndex() < 0)
        return;
    name = chosenFrom->currentText();
    accept();
}

void CPortSettingDlg::NameControlsForScreenReaders()
{
    controls.directPort->setAccessibleName(SpokenName(*controls.directPort));
    controls.printerDriver->setAccessibleName(SpokenName(*controls.printerDriver));
    controls.portList->setAccessibleName(SpokenName(*controls.directPort));
    controls.printerList->setAccessibleName(SpokenName(*controls.printerDriver));
}
