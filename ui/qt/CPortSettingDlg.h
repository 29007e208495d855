// Where the user chooses the output destination: a port of this machine,
// written directly, or a printer, used through the spooler. The caller runs
// it with exec() and, on Accepted, reads name and directToPort. It opens at
// once and reads its lists meanwhile; while it is open, ports that come or
// go and queues the server gains or loses come and go in the lists too.
// It hosts the dialog's behaviour: Qt's events become its calls, and it
// renders what the behaviour says (PortSettingsHost).
#pragma once

#include "ui/qt/DestinationSources.h"

#include "behaviour/PortSettingsHost.h"
#include "behaviour/PortSettingsPresenter.h"

#include <QDialog>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

class CPortSettingDlg : public QDialog, private zel::PortSettingsHost {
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
    // Says that the lists are being read, and how they changed.
    zel::StatusNote* const statusNote;
    zel::PortSettingsPresenter presenter;

    // Whether both lists have come at least once.
    bool ListsRead() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPrinterList();
    void WatchPorts();
    void ConnectButtons();
    void NameControlsForScreenReaders();
    void OfferKeyList();
    std::optional<std::string> ChosenIn(const zel::SortedComboBox& list) const;

    void ShowMessage(const zel::Message& message) override;
    void Focus(int id) override;
    void Check(int id) override;
    void Enable(int id, bool enabled) override;
    void Fill(int id, const std::vector<std::string>& names) override;
    void Describe(int id, const zel::Wording& description) override;
    void DescribeWindow(const zel::Wording& description) override;
    void SayStatus(const zel::Wording& text) override;
    void ShowNotListed(const zel::Wording& text) override;
    void PollQueuesEvery(std::chrono::milliseconds interval) override;
    void SetDirectToPort(int directToPort) override;
    void Accept(const std::string& name) override;

    zel::DestinationSources sources;
    // The template's size, which the note under the buttons adds to.
    const QSize ownSize;
    zel::ListReading* const portReading;
    zel::ListReading* const printerReading;
    QTimer* const queuePoll;
    std::unique_ptr<zel::PortWatch> portWatch;
};
