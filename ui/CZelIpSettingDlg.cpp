#include "ui/CZelIpSettingDlg.h"

#include "ui/CAboutDlg.h"
#include "ui/CPortSettingDlg.h"
#include "ui/DialogBuilder.h"
#include "ui/MessageBox.h"
#include "ui/ProgramIcon.h"
#include "ui/SendOutcomeText.h"
#include "ui/TabControl.h"

#include "output/CPrintOut.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include <array>

using zel::CommandFrame;
using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::FailureCause;
using zel::KindOf;
using zel::MainTemplate;
using zel::MessageBox;
using zel::PausedQueueText;
using zel::ProgramIcon;
using zel::SendResult;
using zel::TabControl;

namespace {

// How much smaller than the tab control each page is.
constexpr int kPageWidthInset = 20;
constexpr int kPageHeightInset = 40;

// The first length bytes of a page's frame buffer.
template <std::size_t size>
CommandFrame FirstBytes(const std::array<std::uint8_t, size>& buffer, std::int32_t length)
{
    return CommandFrame(buffer.begin(), buffer.begin() + length);
}

} // namespace

CZelIpSettingDlg::Controls::Controls(const DialogControls& built)
    : exit(built.Get<QPushButton>(IDOK))
    , setting(built.Get<QPushButton>(IDC_SETTING))
    , outputType(built.Get<QLabel>(IDC_OUTPUT_TYPE))
    , outputName(built.Get<QLabel>(IDC_OUTPUT_NAME))
    , set(built.Get<QPushButton>(IDC_SET))
    , tab(built.Get<TabControl>(IDC_TAB))
    , display(built.Get<QPushButton>(IDC_DISPLAY))
{
}

CZelIpSettingDlg::CZelIpSettingDlg(DestinationSources sources)
    : icon(ProgramIcon())
    , controls(DialogBuilder::Build(*this, MainTemplate()))
    , sources(std::move(sources))
{
    setWindowIcon(icon);
    connect(controls.exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.setting, &QPushButton::clicked, this, &CZelIpSettingDlg::OnSettingClicked);
    connect(controls.set, &QPushButton::clicked, this, &CZelIpSettingDlg::OnSetClicked);
    connect(controls.display, &QPushButton::clicked, this, &CZelIpSettingDlg::OnDisplayClicked);
    OnInitDialog();
    AddKeyboardWays();
    NameForScreenReaders();
}

// Hiding a dialog on its way out moves the focus: by then this is no longer
// a CZelIpSettingDlg that could remember a button.
CZelIpSettingDlg::~CZelIpSettingDlg()
{
    disconnect(focusWatch);
}

void CZelIpSettingDlg::OnInitDialog()
{
    tabControl = controls.tab;
    connect(tabControl, &TabControl::SelChange, this, &CZelIpSettingDlg::OnTabSelChange);

    ipPage.setParent(this);
    soundPage.setParent(this);
    tabControl->InsertItem(0, tr("IPSetting"));
    tabControl->InsertItem(1, tr("Sound"));
    // Once the tabs exist, their row's height is known.
    PlacePages();
    ipPage.show();
    controls.exit->setFocus();
}

// Ways in besides the Tab order, which stays at the four push buttons:
// the conventions of Qt and GNOME applications. Shortcuts come before any
// key handling of the pages, so Ctrl+Tab works in an octet field too.
void CZelIpSettingDlg::AddKeyboardWays()
{
    auto* next = new QShortcut(this);
    next->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(next, &QShortcut::activated, this, [this] { SelectNextTab(true); });
    auto* previous = new QShortcut(this);
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(previous, &QShortcut::activated, this, [this] { SelectNextTab(false); });
    auto* pane = new QShortcut(this);
    pane->setKeys({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(pane, &QShortcut::activated, this, &CZelIpSettingDlg::SwitchPane);

    lastPushButton = controls.exit;
    focusWatch = connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { RememberPushButton(now); });
}

void CZelIpSettingDlg::NameForScreenReaders()
{
    tabControl->TabBar()->setAccessibleName(tr("Printer settings"));
    ipPage.setAccessibleName(tabControl->TabBar()->tabText(0));
    soundPage.setAccessibleName(tabControl->TabBar()->tabText(1));
}

void CZelIpSettingDlg::SelectNextTab(bool forward)
{
    // The page about to be hidden must not leave the focus to chance.
    if (FocusInPage())
        FocusLastPushButton();
    tabControl->SelectNext(forward);
}

void CZelIpSettingDlg::SwitchPane()
{
    if (FocusInPage()) {
        FocusLastPushButton();
        return;
    }
    switch (tabControl->GetCurSel()) {
    case 0:
        ipPage.FocusInside();
        break;
    case 1:
        soundPage.FocusInside();
        break;
    default:
        break;
    }
}

bool CZelIpSettingDlg::FocusInPage() const
{
    const QWidget* focus = focusWidget();
    return focus && (ipPage.isAncestorOf(focus) || soundPage.isAncestorOf(focus));
}

void CZelIpSettingDlg::FocusLastPushButton()
{
    (lastPushButton->isEnabled() ? lastPushButton : controls.exit)->setFocus(Qt::ShortcutFocusReason);
}

void CZelIpSettingDlg::RememberPushButton(QWidget* focus)
{
    for (QPushButton* button : {controls.exit, controls.setting, controls.set, controls.display}) {
        if (focus == button)
            lastPushButton = button;
    }
}

void CZelIpSettingDlg::PlacePages()
{
    const QRect display = tabControl->DisplayRect();
    const QRect page(display.topLeft(),
                     QSize(tabControl->width() - kPageWidthInset, tabControl->height() - kPageHeightInset));
    ipPage.setGeometry(page);
    soundPage.setGeometry(page);
    DialogBuilder::KeepInside(ipPage);
    DialogBuilder::KeepInside(soundPage);
}

bool CZelIpSettingDlg::focusNextPrevChild(bool next)
{
    // The controls in template order. The Tab key stops at the push buttons
    // alone: the tabs take the focus only when clicked, the pages never.
    const std::array<QWidget*, 5> order{controls.exit, controls.setting, controls.set, tabControl, controls.display};
    const int count = static_cast<int>(order.size());
    int at = next ? -1 : 0;
    for (int i = 0; i < count; ++i) {
        if (order[i]->isAncestorOf(focusWidget()) || order[i] == focusWidget())
            at = i;
    }
    for (int step = 1; step <= count; ++step) {
        QWidget* control = order[((at + (next ? step : -step)) % count + count) % count];
        if (control != tabControl && control->isEnabled()) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void CZelIpSettingDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Stands in for the window's system menu, which a Linux window manager
    // does not let a program extend.
    QMenu menu(this);
    QAction* first = menu.addAction(tr("&Close"), this, &QDialog::reject);
    menu.addSeparator();
    menu.addAction(tr("Version Info ZelIpSetting(&A)..."), this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    // Opened from the keyboard, the menu starts on its first entry, so that
    // a screen reader hears it open.
    if (event->reason() == QContextMenuEvent::Keyboard)
        connect(&menu, &QMenu::aboutToShow, &menu, [&menu, first] { menu.setActiveAction(first); });
    menu.exec(event->globalPos());
}

void CZelIpSettingDlg::keyPressEvent(QKeyEvent* event)
{
    // Keyboards without a Menu key open the context menu with Shift+F10,
    // on the focus widget as the Menu key would.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QWidget* focus = focusWidget() ? focusWidget() : this;
        const QPoint centre = focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
        QApplication::sendEvent(focus, &request);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CZelIpSettingDlg::OnSysCommand(int id)
{
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.exec();
    }
}

void CZelIpSettingDlg::OnSettingClicked()
{
    CPortSettingDlg dialog(this, sources);
    if (dialog.exec() != QDialog::Accepted)
        return;
    destination.directToPort = dialog.directToPort;
    destination.name = dialog.name.toStdString();
    controls.outputType->setText(dialog.directToPort ? tr("Output directly to port") : tr("Output to printer driver"));
    controls.outputName->setText(dialog.name);
    // Heard with the button that changes it.
    controls.setting->setAccessibleDescription(
        tr("%1: %2").arg(controls.outputType->text(), controls.outputName->text()));
}

void CZelIpSettingDlg::OnSetClicked()
{
    if (!HasDestination())
        return;
    switch (tabControl->GetCurSel()) {
    case 0:
        // A bad field has been reported by the page itself.
        if (ipPage.BuildNetworkFrame())
            SendFrame(FirstBytes(ipPage.frameBuffer, ipPage.frameLength));
        break;
    case 1:
        soundPage.BuildSoundFrame();
        SendFrame(FirstBytes(soundPage.soundFrame, soundPage.frameLength));
        break;
    default:
        break;
    }
}

void CZelIpSettingDlg::OnDisplayClicked()
{
    const CommandFrame frame = MakeDisplayFrame();
    if (!HasDestination())
        return;
    MessageBox::Show(tr("The network information is output to the 7-segment of the Braille printer.\n"
                        "Please check the 7-segment display."));
    SendFrame(frame);
}

bool CZelIpSettingDlg::HasDestination()
{
    if (!destination.name.empty())
        return true;
    MessageBox::Show(tr("Please select output destination."));
    return false;
}

void CZelIpSettingDlg::OnTabSelChange()
{
    const int selected = tabControl->GetCurSel();
    ipPage.setVisible(selected == 0);
    soundPage.setVisible(selected == 1);
    controls.display->setEnabled(selected == 0);
}

void CZelIpSettingDlg::SendFrame(const CommandFrame& frame)
{
    // The send is synchronous and bounded by the writer's deadlines; say so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CPrintOut printOut;
    const SendResult result = printOut.Send(frame, KindOf(destination.directToPort), destination.name);
    QApplication::restoreOverrideCursor();
    if (CPrintOut::ResultCode(result) != CPrintOut::kOk)
        MessageBox::Show({MessageBox::Kind::Warning, tr("failled"), FailureCause(result)});
    else if (result.queuePaused)
        MessageBox::Show({MessageBox::Kind::Information, PausedQueueText(result), {}});
}
