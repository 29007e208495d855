#include "ui/CZelIpSettingDlg.h"

#include "ui/CAboutDlg.h"
#include "ui/CPortSettingDlg.h"
#include "ui/DialogBuilder.h"
#include "ui/KeyList.h"
#include "ui/KeyboardMenu.h"
#include "ui/MessageBox.h"
#include "ui/ProgramIcon.h"
#include "ui/StatusNote.h"
#include "ui/TabControl.h"
#include "ui/TranslatedText.h"

#include "behaviour/SendOutcome.h"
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


using zel::CommandFrame;
using zel::Decision;
using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::KindOf;
using zel::MainTemplate;
using zel::OfferKeyList;
using zel::StartOnFirstEntryIfOpenedByKeys;
using zel::MessageBox;
using zel::PageEntry;
using zel::PageId;
using zel::Pages;
using zel::ProgramIcon;
using zel::SendOutcome;
using zel::SendResult;
using zel::StatusNote;
using zel::TabControl;
using zel::Translated;
using zel::WidgetControls;

namespace {

// How much smaller than the tab control each page is.
constexpr int kPageWidthInset = 20;
constexpr int kPageHeightInset = 40;

// The status line, in dialog units: between the tab control and the row of
// push buttons, as wide as the tab control.
constexpr QRect kStatusNoteArea(7, 214, 288, 10);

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
    , statusNote(new StatusNote(this))
    , behaviour(ipPage.behaviour, soundPage.behaviour)
    , sources(std::move(sources))
{
    setWindowIcon(icon);
    connect(controls.exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.setting, &QPushButton::clicked, this, &CZelIpSettingDlg::OnSettingClicked);
    connect(controls.set, &QPushButton::clicked, this, &CZelIpSettingDlg::OnSetClicked);
    connect(controls.display, &QPushButton::clicked, this, &CZelIpSettingDlg::OnDisplayClicked);
    OnInitDialog();
    PlaceStatusNote();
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
    connect(controls.tab, &TabControl::SelChange, this, &CZelIpSettingDlg::OnTabSelChange);

    ipPage.setParent(this);
    soundPage.setParent(this);
    int index = 0;
    for (const PageEntry& page : Pages())
        controls.tab->InsertItem(index++, Translated(page.title));
    // Once the tabs exist, their row's height is known.
    PlacePages();
    // The first tab inserted is selected, without SelChange.
    OnTabSelChange();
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
    OfferKeyList(*this, tr("Keys of this window:\n"
                           "Tab, Shift+Tab: the buttons Exit, Setting..., Set and Display.\n"
                           "F6: into the page, and back to the buttons.\n"
                           "Ctrl+Tab or Ctrl+Page Down: the next page; Ctrl+Shift+Tab or Ctrl+Page Up: the previous one.\n"
                           "Alt+U: Use DHCP on the IPSetting page.\n"
                           "In an address field, a full stop or the third digit moves on to the next field.\n"
                           "Arrow keys: the other choice on the Sound page.\n"
                           "In Port settings, Alt+D: the list of ports; Alt+P: the list of printers.\n"
                           "Shift+F10: the menu with the version information.\n"
                           "Escape: close the window."));

    // Where F6 and Ctrl+Tab lead back to out of a page.
    focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (isAncestorOf(now))
            behaviour.OnFocusChanged(DialogControls::IdOf(now));
    });
}

void CZelIpSettingDlg::NameForScreenReaders()
{
    // Heard with the window's title when it opens: the focus starts on
    // "Exit", and Tab alone never leads into the pages.
    setAccessibleDescription(tr("F6 goes into the page and back. Ctrl+Tab selects the next page. F1 lists all keys."));
    controls.tab->TabBar()->setAccessibleName(tr("Printer settings"));
    for (const PageEntry& page : Pages())
        PageWidget(page.page).setAccessibleName(Translated(page.title));
}

void CZelIpSettingDlg::PlaceStatusNote()
{
    statusNote->setGeometry(DialogBuilder::ToPixels(font(), kStatusNoteArea));
}

void CZelIpSettingDlg::SelectNextTab(bool forward)
{
    const auto step = behaviour.OnNextTab(forward, FocusId());
    if (step.focus)
        FocusOn(*step.focus, Qt::ShortcutFocusReason);
    controls.tab->SetCurSel(step.select);
    // The focus stays where it was: say which page is now shown.
    statusNote->Say(tr("%1 page").arg(controls.tab->TabBar()->tabText(step.select)));
}

void CZelIpSettingDlg::SwitchPane()
{
    if (const auto id = behaviour.OnSwitchPane(FocusId(), AllControls()))
        FocusOn(*id, Qt::ShortcutFocusReason);
}

void CZelIpSettingDlg::PlacePages()
{
    const QRect display = controls.tab->DisplayRect();
    const QRect rect(display.topLeft(),
                     QSize(controls.tab->width() - kPageWidthInset, controls.tab->height() - kPageHeightInset));
    for (const PageEntry& page : Pages()) {
        PageWidget(page.page).setGeometry(rect);
        DialogBuilder::KeepInside(PageWidget(page.page));
    }
}

bool CZelIpSettingDlg::focusNextPrevChild(bool next)
{
    const auto id = behaviour.NextInTabOrder(FocusId(), next);
    if (!id)
        return false;
    FocusOn(*id, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CZelIpSettingDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Stands in for the window's system menu, which a Linux window manager
    // does not let a program extend.
    QMenu menu(this);
    menu.addAction(tr("&Close"), this, &QDialog::reject);
    menu.addSeparator();
    menu.addAction(tr("Version Info ZelIpSetting(&A)..."), this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    StartOnFirstEntryIfOpenedByKeys(menu, *event);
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
    const auto shown = behaviour.OnDestinationChosen(dialog.directToPort, dialog.name.toStdString());
    controls.outputType->setText(Translated(shown.outputType));
    controls.outputName->setText(QString::fromStdString(shown.name));
    // Heard with the button that changes it.
    controls.setting->setAccessibleDescription(
        tr("%1: %2").arg(controls.outputType->text(), controls.outputName->text()));
}

void CZelIpSettingDlg::OnSetClicked()
{
    Carry(behaviour.OnSetClicked(AllControls()));
}

void CZelIpSettingDlg::OnDisplayClicked()
{
    Carry(behaviour.OnDisplayClicked());
}

void CZelIpSettingDlg::OnTabSelChange()
{
    const auto view = behaviour.OnTabSelChange(controls.tab->GetCurSel());
    for (const PageEntry& page : Pages())
        PageWidget(page.page).setVisible(view.shown == page.page);
    controls.display->setEnabled(view.displayEnabled);
}

void CZelIpSettingDlg::Carry(const Decision& decision)
{
    // It would speak of an earlier send.
    statusNote->hide();
    for (const zel::Message& message : decision.messages)
        MessageBox::Show(Translated(message));
    if (decision.focus)
        FocusOn(*decision.focus, Qt::OtherFocusReason);
    if (decision.frame)
        SendFrame(*decision.frame);
}

void CZelIpSettingDlg::FocusOn(int id, Qt::FocusReason reason)
{
    if (QWidget* control = AllControls().Control(id))
        control->setFocus(reason);
}

void CZelIpSettingDlg::SendFrame(const CommandFrame& frame)
{
    // The send is synchronous and bounded by the writer's deadlines; say so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    behaviour.OnSendStarted();
    CPrintOut printOut;
    const OutputDestination& destination = behaviour.destination;
    const SendResult result = printOut.Send(frame, KindOf(destination.directToPort), destination.name);
    // The keys and clicks that came while the window waited on the port,
    // with the send still under way: a second Return on Set starts nothing.
    QCoreApplication::processEvents();
    behaviour.OnSendEnded();
    QApplication::restoreOverrideCursor();
    const SendOutcome outcome = SendOutcome::Of(result);
    switch (outcome.show) {
    case SendOutcome::Show::Box:
        MessageBox::Show(Translated(outcome.message));
        break;
    case SendOutcome::Show::Confirmation:
        ShowConfirmation(Translated(outcome.message.text));
        break;
    }
}

// Under the pages, where nothing has to be dismissed; a screen reader
// speaks it.
void CZelIpSettingDlg::ShowConfirmation(const QString& text)
{
    statusNote->Say(text);
    emit SendConfirmed(text);
}

QWidget& CZelIpSettingDlg::PageWidget(PageId page)
{
    switch (page) {
    case PageId::IpSetting:
        return ipPage;
    case PageId::Sound:
        return soundPage;
    }
    return ipPage;
}

WidgetControls CZelIpSettingDlg::AllControls() const
{
    return {this, &ipPage, &soundPage};
}

int CZelIpSettingDlg::FocusId() const
{
    return DialogControls::IdOf(focusWidget());
}
