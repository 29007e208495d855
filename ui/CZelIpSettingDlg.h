// The main window: shows the output destination, holds the IP settings and
// Sound pages under a row of tabs, and carries every command from the user
// to the printer through CPrintOut.
#pragma once

#include "ui/CTabIpSetting.h"
#include "ui/CTabSound.h"
#include "ui/DestinationSources.h"

#include "output/OutputDestination.h"
#include "protocol/CommandFrames.h"

#include <QDialog>
#include <QIcon>

class TabControl;

class CZelIpSettingDlg : public QDialog {
    Q_OBJECT

public:
    // sources: where "Setting..." finds ports and printers.
    explicit CZelIpSettingDlg(DestinationSources sources = DefaultDestinationSources());

    QIcon icon;
    OutputDestination destination;
    TabControl* tabControl = nullptr;
    CTabIpSetting ipPage;
    CTabSound soundPage;

protected:
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void PlacePages();
    void OnSysCommand(int id);
    void OnSettingClicked();
    void OnSetClicked();
    void OnDisplayClicked();
    // True when a destination is chosen; otherwise tells the user so.
    bool HasDestination();
    CommandFrame BuildSoundFrame();
    void OnTabSelChange();
    void SendFrame(const CommandFrame& frame);

    DestinationSources sources;
};
