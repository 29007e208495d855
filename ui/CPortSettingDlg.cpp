#include "ui/CPortSettingDlg.h"

#include "ui/DialogBuilder.h"
#include "ui/SortedComboBox.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QPushButton>
#include <QRadioButton>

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

CPortSettingDlg::CPortSettingDlg(QWidget* parent, DestinationSources sources)
    : QDialog(parent)
    , sources(std::move(sources))
{
    DialogBuilder::Build(*this, PortSettingsTemplate());
    directPort = DialogBuilder::Control<QRadioButton>(*this, IDC_DIRECT_PORT);
    printerDriver = DialogBuilder::Control<QRadioButton>(*this, IDC_PRINTER_DRIVER);
    portList = DialogBuilder::Control<SortedComboBox>(*this, IDC_PORT_LIST);
    printerList = DialogBuilder::Control<SortedComboBox>(*this, IDC_PRINTER_LIST);
    NameControlsForScreenReaders();

    connect(directPort, &QRadioButton::clicked, this, &CPortSettingDlg::OnDirectPortClicked);
    connect(printerDriver, &QRadioButton::clicked, this, &CPortSettingDlg::OnPrinterDriverClicked);
    connect(DialogBuilder::Control<QPushButton>(*this, IDOK), &QPushButton::clicked, this, &CPortSettingDlg::OnOkClicked);
    connect(DialogBuilder::Control<QPushButton>(*this, IDCANCEL), &QPushButton::clicked, this, &QDialog::reject);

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
    AddNames(*portList, ports);
    directPort->setChecked(true);
    OnDirectPortClicked();
}

void CPortSettingDlg::FillPrinterList()
{
    AddNames(*printerList, sources.printers());
}

void CPortSettingDlg::OnDirectPortClicked()
{
    portList->setEnabled(true);
    printerList->setEnabled(false);
}

void CPortSettingDlg::OnPrinterDriverClicked()
{
    portList->setEnabled(false);
    printerList->setEnabled(true);
}

void CPortSettingDlg::OnOkClicked()
{
    directToPort = directPort->isChecked() ? 1 : 0;
    const SortedComboBox* chosenFrom = directToPort ? portList : printerList;
    // Nothing chosen in the list that counts: stay open, without a word.
    if (chosenFrom->currentIndex() < 0)
        return;
    name = chosenFrom->currentText();
    accept();
}

void CPortSettingDlg::NameControlsForScreenReaders()
{
    directPort->setAccessibleName(SpokenName(*directPort));
    printerDriver->setAccessibleName(SpokenName(*printerDriver));
    portList->setAccessibleName(SpokenName(*directPort));
    printerList->setAccessibleName(SpokenName(*printerDriver));
}
