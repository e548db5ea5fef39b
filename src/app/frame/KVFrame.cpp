/*
 * Builds the main window and links its parts to the shell: the menus, the command table, the clock
 * tick and the selection. The constructor binds the commands first and then applies the stored
 * settings through the same Show methods that the commands use, so bars and menu items agree from
 * the start. At the end of the program SaveFrameSettings reads the state back from the widgets
 * themselves. A counter keeps the window locked while another program wants it so.
 */
#include "app/frame/KVFrame.h"

#include "app/frame/FrameHelp.h"
#include "app/frame/FrameSettings.h"
#include "app/frame/OXClient.h"
#include "app/frame/ViewCommands.h"
#include "app/frame/WindowListMenu.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/CommandInfo.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/KVPreferences.h"
#include "ui/OXHelpBalloon.h"
#include "ui/OXStatusBar.h"
#include "ui/Theme.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace {

/// Often enough that the minute shown changes within a second of the real one.
constexpr int ClockMilliseconds = 1000;

} // namespace

// m_views takes the client by reference, so m_client must stay declared before it in the class.
KVFrame::KVFrame()
    : m_ribbon(new OXMainRibbon)
    , m_client(new OXClient)
    , m_statusBar(new OXStatusBar)
    , m_balloons(new OXHelpBalloon(this))
    , m_views(*m_client)
{
    setObjectName("KVO21_Frame");
    setWindowTitle(text::ProductTitle);
    Shell::Instance().SetMainWindow(this);

    QBoxLayout* layout = Column({m_ribbon, m_client});
    layout->setContentsMargins({});
    layout->setSpacing(0);
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(layout);
    setStatusBar(m_statusBar);
    Menus().AddTo(*menuBar());

    AddShortcuts();
    BindWindowCommands();
    BindViewCommands(m_views);
    // FrameHelp makes itself a child of the frame, which deletes it; nothing else needs to hold
    // the pointer.
    new FrameHelp(*this);
    new WindowListMenu(*m_client);

    const FrameSettings settings = LoadFrameSettings(screen()->availableGeometry());
    setGeometry(settings.geometry);
    // Both flags may be set together: the window then starts minimized and is maximized when the
    // user restores it.
    setWindowState((settings.maximized ? Qt::WindowMaximized : Qt::WindowNoState) |
                   (settings.startMinimized ? Qt::WindowMinimized : Qt::WindowNoState));
    ShowRibbon(settings.ribbonShown);
    ShowStatusBar(settings.statusBarShown);
    ShowBalloons(settings.helpBalloons);

    ShowClock();
    connect(&Shell::Instance(), &Shell::Tick, this, &KVFrame::ShowClock);
    // The clock has two sources, the shell's tick and this timer. Showing the time twice in a
    // second does no harm, as each call reads the current time afresh.
    connect(&m_clockTimer, &QTimer::timeout, this, &KVFrame::ShowClock);
    m_clockTimer.start(ClockMilliseconds);
    connect(&Selection(), &OXSelectionMgr::Changed, m_statusBar,
            [this] { m_statusBar->SetSelectionCount(Selection().Count()); });
}

KVFrame::~KVFrame()
{
    // A dialog of the frame may reach into it as it goes, as an editor gives back the status bar. Taking the frame
    // apart would delete the dialogs only once the frame's children are half gone, so they go first.
    QList<QPointer<QWidget>> windows;
    // Only direct children that are windows of their own are collected; the bars and the central
    // widget are left to Qt.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            windows.append(child);
    }
    // Deleting one window may take another with it. The QPointer is then null, and deleting null
    // does nothing.
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

/// Keys must also work for the commands that stand in no menu.
void KVFrame::AddShortcuts()
{
    for (const CommandInfo& info : AllCommands()) {
        // Adding the action to the frame makes its key work throughout the window, with or without
        // a menu item.
        if (*info.keys)
            addAction(Commands().Action(info.command));
    }
}

// The toggles ask isHidden, which is true only for a bar that was itself hidden. isVisible would
// also be false whenever the frame is not shown.
void KVFrame::BindWindowCommands()
{
    CommandTable& commands = Commands();
    commands.Bind(Command::ToggleRibbon, [this] { ShowRibbon(m_ribbon->isHidden()); });
    commands.Bind(Command::ToggleStatusBar, [this] { ShowStatusBar(m_statusBar->isHidden()); });
    commands.Bind(Command::HelpBalloons, [this] { ShowBalloons(!m_balloons->HelpBalloonsEnabled()); });
    commands.Bind(Command::Tile, [this] { m_client->tileSubWindows(); });
    commands.Bind(Command::Cascade, [this] { m_client->Cascade(); });
    commands.Bind(Command::ArrangeIcons, [this] { m_client->ArrangeIcons(); });
    commands.Bind(Command::CloseAll, [this] { m_client->closeAllSubWindows(); });
}

void KVFrame::ShowAtStartup()
{
    show();
    // The start-up views are sized from the desk, so the desk needs its size now.
    centralWidget()->layout()->activate();
}

// The views are saved only after the frame's own settings were stored, and only with an open
// database. Whichever step fails, the error is reported once, at the end.
void KVFrame::SaveFrameSettings()
{
    // The normal geometry is the place the window returns to, so a maximized window does not store
    // the size of the screen. The current geometry stands in when there is no valid normal one.
    const FrameSettings settings{.geometry = normalGeometry().isValid() ? normalGeometry() : geometry(),
                                 .maximized = isMaximized(),
                                 .ribbonShown = !m_ribbon->isHidden(),
                                 .statusBarShown = !m_statusBar->isHidden(),
                                 .helpBalloons = m_balloons->HelpBalloonsEnabled()};
    Result result = StoreFrameSettings(settings);
    if (result == Result::Ok && CurrentDatabase().IsOpen() &&
        Preferences().GetStartupStyle() == StartupStyle::SaveAtExit)
        result = m_views.SaveStartupViews();
    ReportError(result, "The settings of the windows cannot be saved.");
}

void KVFrame::DestroyViews()
{
    // Deleting sends no close event, so no view can refuse as it could in CloseAllViews.
    qDeleteAll(Views().All());
}

void KVFrame::ShowRibbon(bool shown)
{
    m_ribbon->setVisible(shown);
    CheckCommandItem(Command::ToggleRibbon, shown);
}

void KVFrame::ShowStatusBar(bool shown)
{
    m_statusBar->setVisible(shown);
    CheckCommandItem(Command::ToggleStatusBar, shown);
}

void KVFrame::ShowBalloons(bool shown)
{
    m_balloons->SetHelpBalloonsEnabled(shown);
    // The text names what the next click will do, so it is the opposite of the present state; the
    // other toggles show a check mark instead.
    Commands().SetText(Command::HelpBalloons, shown ? "Hide Help &Balloons" : "Show Help &Balloons");
}

void KVFrame::ShowClock()
{
    const PackedDateTime now = DateToday();
    m_statusBar->Tick(FormatDate(now, DateStyle::WithWeekday) + "  " + FormatTimeOfDay(now.Minute()));
}

void KVFrame::NotifyNewMessage(bool waiting)
{
    m_statusBar->SetIndicator(waiting);
}

// A call made while no entry dialog is open locks nothing and is not counted.
void KVFrame::DisableForOtherProgram()
{
    if (EntryDialogs().IsEmpty())
        return;
    ++m_disableDepth;
    LockWindow(true);
}

void KVFrame::EnableForOtherProgram()
{
    // After two counted calls to disable, the first call here leaves a depth of 1 and the window
    // locked, and the second unlocks it. The lower bound of 0 absorbs a call whose partner was not
    // counted; a negative depth would swallow the next lock.
    m_disableDepth = std::max(m_disableDepth - 1, 0);
    LockWindow(m_disableDepth > 0);
}

/// Not the window itself, which would take its dialogs with it.
void KVFrame::LockWindow(bool locked)
{
    menuBar()->setDisabled(locked);
    centralWidget()->setDisabled(locked);
}

void KVFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps Qt from closing the window; whoever listens to the signal decides
    // what happens.
    event->ignore();
    emit CloseRequested();
}

void KVFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop's colours may have changed, where Qt did not give them to the application itself.
    if (event->type() == QEvent::ThemeChange)
        Theme::DesktopThemeChanged();
}
