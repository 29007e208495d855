#include "ui/qt/CZelIpSettingDlg.h"

#include "ui/qt/CAboutDlg.h"
#include "ui/qt/CPortSettingDlg.h"
#include "ui/qt/DialogBuilder.h"
#include "ui/qt/KeyboardMenu.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/ProgramIcon.h"
#include "ui/qt/StatusNote.h"
#include "ui/qt/TabControl.h"
#include "ui/qt/TranslatedText.h"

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


using zel::DestinationSources;
using zel::DialogBuilder;
using zel::DialogControls;
using zel::MainTemplate;
using zel::StartOnFirstEntryIfOpenedByKeys;
using zel::MessageBox;
using zel::PageEntry;
using zel::PageId;
using zel::Pages;
using zel::ProgramIcon;
using zel::StatusNote;
using zel::TabControl;
using zel::TabRowName;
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

CZelIpSettingDlg::CZelIpSettingDlg(zel::FrameWriter& writer, DestinationSources sources)
    : icon(ProgramIcon())
    , controls(DialogBuilder::Build(*this, MainTemplate()))
    , statusNote(new StatusNote(this))
    , behaviour(ipPage.behaviour, soundPage.behaviour)
    , presenter(behaviour, *this, writer)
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
    presenter.OnOpened();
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
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { presenter.OnHelp(); });

    // Where F6 and Ctrl+Tab lead back to out of a page.
    focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (isAncestorOf(now))
            behaviour.OnFocusChanged(DialogControls::IdOf(now));
    });
}

void CZelIpSettingDlg::NameForScreenReaders()
{
    controls.tab->TabBar()->setAccessibleName(Translated(TabRowName()));
    for (const PageEntry& page : Pages())
        PageWidget(page.page).setAccessibleName(Translated(page.title));
}

void CZelIpSettingDlg::PlaceStatusNote()
{
    statusNote->setGeometry(DialogBuilder::ToPixels(font(), kStatusNoteArea));
}

void CZelIpSettingDlg::SelectNextTab(bool forward)
{
    controls.tab->SetCurSel(presenter.OnNextTab(forward, FocusId()));
}

void CZelIpSettingDlg::SwitchPane()
{
    presenter.OnSwitchPane(FocusId(), AllControls());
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
    return presenter.OnTabKey(FocusId(), next);
}

void CZelIpSettingDlg::changeEvent(QEvent* event)
{
    // Closing deactivates it too: nothing is left to say then.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        presenter.OnDeactivated();
    QDialog::changeEvent(event);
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
    presenter.OnDestinationChosen(dialog.directToPort, dialog.name.toStdString());
}

void CZelIpSettingDlg::OnSetClicked()
{
    presenter.OnSetClicked(AllControls());
}

void CZelIpSettingDlg::OnDisplayClicked()
{
    presenter.OnDisplayClicked();
}

void CZelIpSettingDlg::OnTabSelChange()
{
    const auto view = behaviour.OnTabSelChange(controls.tab->GetCurSel());
    for (const PageEntry& page : Pages())
        PageWidget(page.page).setVisible(view.shown == page.page);
    controls.display->setEnabled(view.displayEnabled);
}

void CZelIpSettingDlg::ShowMessage(const zel::Message& message)
{
    MessageBox::Show(message);
}

bool CZelIpSettingDlg::Ask(const zel::Message& question)
{
    return MessageBox::Ask(question);
}

// A line edit selects its text when the focus comes by a key.
void CZelIpSettingDlg::Focus(int id, bool selectText)
{
    if (QWidget* control = AllControls().Control(id))
        control->setFocus(selectText ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
}

void CZelIpSettingDlg::SetText(int id, const zel::Wording& text)
{
    if (auto* label = qobject_cast<QLabel*>(AllControls().Control(id)))
        label->setText(Translated(text));
}

void CZelIpSettingDlg::Describe(int id, const zel::Wording& description)
{
    if (QWidget* control = AllControls().Control(id))
        control->setAccessibleDescription(Translated(description));
}

void CZelIpSettingDlg::DescribeWindow(const zel::Wording& description)
{
    setAccessibleDescription(Translated(description));
}

// Under the pages, where nothing has to be dismissed; a screen reader
// speaks it.
void CZelIpSettingDlg::SayStatus(const zel::Wording& text)
{
    const QString said = Translated(text);
    statusNote->Say(said);
    if (!said.isEmpty())
        emit StatusSaid(said);
}

void CZelIpSettingDlg::ShowSendUnderWay(bool underWay)
{
    if (underWay) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // The keys and clicks that came while the window waited on the port.
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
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
