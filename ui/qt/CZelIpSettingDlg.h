// The main window: shows the output destination and holds the IP settings
// and Sound pages under a row of tabs. It hosts the window's behaviour:
// Qt's events become its calls, and it renders what the behaviour says
// (WindowHost); the behaviour carries each command to the printer.
#pragma once

#include "ui/qt/CTabIpSetting.h"
#include "ui/qt/CTabSound.h"
#include "ui/qt/DestinationSources.h"
#include "ui/qt/WidgetControls.h"

#include "behaviour/MainWindowBehaviour.h"
#include "behaviour/MainWindowPresenter.h"
#include "behaviour/WindowHost.h"

#include <QDialog>
#include <QIcon>

namespace zel {
class DialogControls;
class StatusNote;
class TabControl;
} // namespace zel

class QLabel;
class QPushButton;

class CZelIpSettingDlg : public QDialog, private zel::WindowHost {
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

    // writer: what the frames are sent through; sources: where
    // "Setting..." finds ports and printers.
    explicit CZelIpSettingDlg(zel::FrameWriter& writer,
                              zel::DestinationSources sources = zel::DefaultDestinationSources());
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
    zel::MainWindowPresenter presenter;

signals:
    // The line under the pages says text, in the user's language.
    void StatusSaid(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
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

    void ShowMessage(const zel::Message& message) override;
    bool Ask(const zel::Message& question) override;
    void Focus(int id, bool selectText) override;
    void SetText(int id, const zel::Wording& text) override;
    void Describe(int id, const zel::Wording& description) override;
    void DescribeWindow(const zel::Wording& description) override;
    void SayStatus(const zel::Wording& text) override;
    void ShowSendUnderWay(bool underWay) override;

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
