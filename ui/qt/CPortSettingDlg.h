// Where the user chooses the output destination: a port of this machine,
// written directly, or a printer, used through the spooler. The caller runs
// it with exec() and, on Accepted, reads name and directToPort.
#pragma once

#include "ui/qt/DestinationSources.h"

#include "behaviour/PortSettingsBehaviour.h"

#include <QDialog>
#include <QString>

namespace zel {
class DialogControls;
class SortedComboBox;
} // namespace zel

class QLabel;
class QPushButton;
class QRadioButton;

class CPortSettingDlg : public QDialog {
    Q_OBJECT

public:
    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        QPushButton* ok;
        QPushButton* cancel;
        zel::SortedComboBox* portList;
        QRadioButton* directPort;
        QRadioButton* printerDriver;
        zel::SortedComboBox* printerList;
    };

    // Both lists are filled here, before the dialog can be shown.
    explicit CPortSettingDlg(QWidget* parent = nullptr,
                             zel::DestinationSources sources = zel::DefaultDestinationSources());

    // The chosen item's text exactly as listed; empty until OK took one.
    QString name;
    // Whether "Output directly to port :" was checked at the last OK: 1 or 0.
    int directToPort = 0;
    const Controls controls;
    // Why a list could not be read; hidden while both were.
    QLabel* const notListed;
    // Which list goes with which button, and what OK takes.
    zel::PortSettingsBehaviour behaviour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void FillPrinterList();
    void OnDirectPortClicked();
    void OnPrinterDriverClicked();
    void OnOkClicked();
    void ShowMode(const zel::PortSettingsBehaviour::ModeView& view);
    static zel::PortSettingsBehaviour::ListChoice ChoiceIn(const zel::SortedComboBox& list);

    void NameControlsForScreenReaders();
    void AddKeyList();
    // Says why a list could not be read: with the list, for a screen
    // reader, and under the buttons, where the dialog grows to hold it.
    void SayWhyNotListed(zel::SortedComboBox& list, const zel::DestinationList& found);

    zel::DestinationSources sources;
};
