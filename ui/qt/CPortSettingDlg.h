// Where the user chooses the output destination: a port of this machine,
// written directly, or a printer, used through the spooler. The caller runs
// it with exec() and, on Accepted, reads name and directToPort. It opens at
// once and reads its lists meanwhile; while it is open, ports that come or
// go and queues the server gains or loses come and go in the lists too.
#pragma once

#include "ui/qt/DestinationSources.h"

#include "behaviour/PortSettingsBehaviour.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace zel {
class DialogControls;
class ListReading;
class SortedComboBox;
class StatusNote;
} // namespace zel

class QLabel;
class QTimer;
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

    // Both lists are asked for here and filled as they come.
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
    // Says that the lists are being read, and how they changed.
    zel::StatusNote* const statusNote;

    // Whether both lists have come at least once.
    bool ListsRead() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void FollowPrinterList();
    void WatchPorts();
    void OnPortsListed(const zel::DestinationList& ports, bool first);
    void OnPrintersListed(const zel::DestinationList& printers, bool first);
    // A list as it first came; the note goes once the other has come too.
    void Fill(zel::SortedComboBox& list, const zel::DestinationList& found, const zel::ListReading& other);
    // A list read again: the changes are said once; a failed reading
    // changes nothing.
    void Refill(zel::SortedComboBox& list, const zel::DestinationList& found);
    void SayReading();
    void OnDirectPortClicked();
    void OnPrinterDriverClicked();
    void OnOkClicked();
    void ShowMode(const zel::PortSettingsBehaviour::ModeView& view);
    static zel::PortSettingsBehaviour::ListChoice ChoiceIn(const zel::SortedComboBox& list,
                                                           const zel::ListReading& reading);

    void NameControlsForScreenReaders();
    void AddKeyList();
    // Says why a list could not be read: with the list, for a screen
    // reader, and under the buttons, where the dialog grows to hold it.
    void SayWhyNotListed(zel::SortedComboBox& list, const zel::DestinationList& found);

    zel::DestinationSources sources;
    zel::ListReading* const portReading;
    zel::ListReading* const printerReading;
    QTimer* const queuePoll;
    std::unique_ptr<zel::PortWatch> portWatch;
};
