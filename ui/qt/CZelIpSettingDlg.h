// The main window: shows the output destination, holds the IP settings and
// Sound pages under a row of tabs, and carries every command from the user
// to the printer through CPrintOut. It hosts the window's behaviour: Qt's
// events become its calls, and what it decides is done here.
#pragma once

#include "ui/qt/CTabIpSetting.h"
#include "ui/qt/CTabSound.h"
#include "ui/qt/DestinationSources.h"
#include "ui/qt/WidgetControls.h"

#include "behaviour/MainWindowBehaviour.h"

#include <QDialog>
#include <QIcon>

namespace zel {
class DialogControls;
class StatusNote;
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
    CTabIpSetting ipPage;
    CTabSound soundPage;
    const Controls controls;
    // Says under the pages what just happened: the page Ctrl+Tab selected,
    // the confirmation of the last send that went out.
    zel::StatusNote* const statusNote;
    // Holds the destination, and the decisions of the commands and keys.
    zel::MainWindowBehaviour behaviour;

signals:
    // A send went out; text says so in the user's language.
    void SendConfirmed(const QString& text);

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
    void OnTabSelChange();

    // Shows the messages, moves the focus and sends the frame decided.
    void Carry(const zel::Decision& decision);
    void FocusOn(int id, Qt::FocusReason reason);
    void SendFrame(const zel::CommandFrame& frame);
    void ShowConfirmation(const QString& text);
    QWidget& PageWidget(zel::PageId page);
    // The window's controls and its pages', by id.
    zel::WidgetControls AllControls() const;
    int FocusId() const;

    void AddKeyboardWays();
    void NameForScreenReaders();
    void PlaceStatusNote();
    void SelectNextTab(bool forward);
    // F6 and Shift+F6: into the current page, or back out of it.
    void SwitchPane();

    zel::DestinationSources sources;
    QMetaObject::Connection focusWatch;
};
