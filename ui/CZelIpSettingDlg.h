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

namespace zel {
class DialogControls;
class TabControl;
} // namespace zel

class QLabel;
class QPushButton;

class CZelIpSettingDlg : public QDialog {
    Q_OBJECT

public:
    // The template's controls that have an id.
    struct Controls {
        explicit Controls(const zel::DialogControls& built);
        QPushButton* exit;
        QPushButton* setting;
        QLabel* outputType;
        QLabel* outputName;
        QPushButton* set;
        zel::TabControl* tab;
        QPushButton* display;
    };

    // sources: where "Setting..." finds ports and printers.
    explicit CZelIpSettingDlg(zel::DestinationSources sources = zel::DefaultDestinationSources());
    ~CZelIpSettingDlg() override;

    QIcon icon;
    OutputDestination destination;
    zel::TabControl* tabControl = nullptr;
    CTabIpSetting ipPage;
    CTabSound soundPage;
    const Controls controls;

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
    void OnTabSelChange();
    void SendFrame(const zel::CommandFrame& frame);

    void AddKeyboardWays();
    void NameForScreenReaders();
    void SelectNextTab(bool forward);
    // F6 and Shift+F6: into the current page, or back out of it.
    void SwitchPane();
    bool FocusInPage() const;
    void FocusLastPushButton();
    void RememberPushButton(QWidget* focus);

    zel::DestinationSources sources;
    // Where the focus goes back to out of a page.
    QPushButton* lastPushButton = nullptr;
    QMetaObject::Connection focusWatch;
};
