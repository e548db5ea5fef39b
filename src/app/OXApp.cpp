#include "app/OXApp.h"

#include "app/Features.h"
#include "app/SingleInstance.h"
#include "app/commands/CommandStates.h"
#include "app/commands/EntryCommands.h"
#include "app/commands/SearchCommands.h"
#include "app/frame/KVFrame.h"
#include "app/startup/StartupDialogs.h"
#include "database/DbOpnDlg.h"
#include "database/KVLastPath.h"
#include "database/maintenance/OXRebuildDBDlg.h"
#include "engine/whocat/OXUsers.h"
#include "os/Installation.h"
#include "os/Messages.h"
#include "shell/splash/OXSplash.h"
#include "ui/Help.h"
#include "ui/Icons.h"
#include "ui/KVPreferences.h"
#include "ui/OXStatusBar.h"
#include "ui/OXThermoDialogBase.h"

#include <QApplication>

namespace {

/// What other programs may send, besides commands.
enum class OutsideMessage { DisableFrame = 1788, EnableFrame = 1789, Tick = 5040 };

constexpr QByteArrayView CommandRequest = "command ";

bool EndsRecentSearch(Result result)
{
    return result == Result::Ok || result == Result::LoginRefused || result == Result::AccessDenied ||
           result == Result::DatabaseInUse;
}

bool FailsQuietly(Result result)
{
    return result == Result::AccessDenied || result == Result::NotADatabase || result == Result::LoginRefused;
}

} // namespace

OXApp::OXApp(CommandLine commandLine)
    : m_commandLine(std::move(commandLine))
    , m_userName(m_commandLine.userName)
{
    LimitPixmapCache();
    ReloadPreferences();
    m_shell.SetDatabase(&m_database);
    m_frame = std::make_unique<KVFrame>();
    m_features = CreateFeatures(*this);

    // These come after the features, because they bind only what the features' services make possible.
    BindEntryCommands(m_frame->Ribbon());
    BindSearchCommands();
    TrackCommandStates(*m_frame);
    Commands().Bind(Command::Exit, [this] { Exit(); });
    connect(m_frame.get(), &KVFrame::CloseRequested, this, &OXApp::Exit, Qt::QueuedConnection);
    connect(&m_timer, &MainTimer::Polled, this, [this] {
        if (!m_running)
            return;
        for (const auto& feature : m_features)
            feature->Poll();
    });
}

OXApp::~OXApp()
{
    // Windows go before the services that they use, and both before the database. An entry dialog's fields reach into
    // the main window when they lose the focus, so the dialogs go first.
    DiscardEntryDialogs();
    m_frame->DestroyViews();
    m_features.clear();
    m_frame.reset();
    m_database.Close();
}

bool OXApp::InitInstance()
{
    RegisterProgramPaths();
    if (!IsPopupMode())
        m_frame->ShowAtStartup();
    std::optional<OXSplash> splash;
    if (m_frame->isVisible() && !m_frame->isMinimized())
        splash.emplace(m_frame.get());
    if (!CheckForNewerVersion() || !OpenStartupDatabase())
        return false;

    // An alarm rings even while the user has yet to choose a view.
    m_timer.Start();
    if (splash && !m_commandLine.exitAfterStart)
        ShowStartupViews();
    else if (!IsPopupMode())
        m_frame->ViewManager().OpenStartupViews();
    splash.reset();

    m_running = true;
    for (const auto& feature : m_features)
        feature->Start();
    if (m_commandLine.exitAfterStart)
        Exit();
    return !m_exited;
}

bool OXApp::OpenStartupDatabase()
{
    if (!m_commandLine.databasePath.isEmpty()) {
        const Result result = TryToOpen(m_commandLine.databasePath, m_userName, m_commandLine.userName);
        if (result == Result::Ok || Explain(result, m_commandLine.databasePath) == Result::Ok)
            return true;
    }
    if (IsPopupMode())
        return true;
    return OpenRecentDatabase() != Result::LoginRefused && RequireDatabase();
}

Result OXApp::OpenRecentDatabase()
{
    for (const RecentDatabase& recent : KVLastPath().Recent(m_commandLine.userName)) {
        if (const Result result = TryToOpen(recent.Path(), recent.userName, recent.userName); EndsRecentSearch(result))
            return result;
    }
    return Result::NoDatabase;
}

Result OXApp::TryToOpen(const QString& path, const QString& userName, const QString& ownName)
{
    // No alarm or message may show itself to someone who is still at the login dialog.
    m_timer.Stop();
    const Result result = m_database.Open(path, userName, ownName);
    if (m_running)
        m_timer.Start();
    KV_TRY(result);
    Changes().SkipChangesSoFar();
    // The list keeps the name that the database goes by, which a single-user one takes from nobody else's login.
    ReportError(KVLastPath().AddRecent(path, m_database.Users().TrueUserName()),
                "The list of recent databases cannot be saved.");
    emit m_shell.DatabaseChanged();
    return Result::Ok;
}

Result OXApp::OpenDatabase(const QString& path, const QString& proposedUser)
{
    CloseDatabase();
    const Result result =
        TryToOpen(path, proposedUser.isEmpty() ? QString(m_userName) : proposedUser, m_commandLine.userName);
    if (result == Result::Ok || FailsQuietly(result))
        return result;
    return Explain(result, path) == Result::Ok ? Result::Ok : result;
}

Result OXApp::Explain(Result failure, const QString& path)
{
    if (failure == Result::LoginRefused)
        return failure;
    if (failure == Result::Damaged) {
        const Result offered = OfferRebuild(path);
        if (offered != Result::Damaged)
            return offered;
    }
    ReportError(failure, "Opening database " + path);
    return failure;
}

void OXApp::CloseDatabase()
{
    Selection().Clear();
    m_database.Close();
    m_alarms.Reset();
    // The database and the user that the status bar names are gone with it; the next database names its own.
    m_frame->StatusBar().SetText({});
    m_frame->StatusBar().SetUserName({});
    emit m_shell.DatabaseChanged();
}

bool OXApp::RequireDatabase()
{
    const DatabaseChoices choices{
        .create = [](QWidget* parent) { RunDatabaseFileDialog(DatabaseDialogKind::Create, parent); },
        .open = [](QWidget* parent) { RunDatabaseFileDialog(DatabaseDialogKind::Open, parent); },
    };
    if (!m_database.IsOpen())
        ShowNoDatabaseDialog(m_running, choices);
    if (!m_database.IsOpen() && m_running)
        Exit();
    return m_database.IsOpen();
}

void OXApp::SetUserName(const QString& name, const QString& workingAs)
{
    // Whoever logged in to a shared database is proposed at the next login. A single-user database, where nobody logs
    // in, goes by the name that the program was started with, not by a user of another database.
    if (m_database.IsNetwork())
        m_userName = name;
    m_frame->StatusBar().SetUserName(workingAs);
    emit m_shell.DatabaseChanged();
}

void OXApp::Exit()
{
    if (m_exited)
        return;
    // The window manager's close comes while events are handled in the middle of some work, such as a print between
    // its pages: the program ends once the work is done, as a command from another program waits for its turn.
    if (OXThermoDialogBase::IsWorkInterrupted()) {
        QTimer::singleShot(MainTimer::Interval, this, &OXApp::Exit);
        return;
    }
    if (!CanClose())
        return;
    m_exited = true;
    m_timer.Stop();
    CloseDatabase();
    CloseHelp();
    m_frame->hide();
    emit Exited();
}

bool OXApp::CanClose()
{
    if (m_alarms.IsRinging()) {
        BringToTop(*m_frame);
        m_alarms.BringUpAlarm();
        return false;
    }
    if (!std::ranges::all_of(m_features, &Feature::CanClose) || !CheckUnsavedEntryDialogs("exiting application"))
        return false;
    if (!m_commandLine.exitAfterStart && !IsPopupMode())
        m_frame->SaveFrameSettings();
    return m_frame->ViewManager().CloseAllViews();
}

void OXApp::HandleRequest(const QByteArray& request)
{
    if (request == SingleInstance::RaiseRequest) {
        BringToTop(*m_frame);
        return;
    }
    if (request.startsWith(CommandRequest)) {
        RunOutsideCommand(request.mid(CommandRequest.size()).toInt());
        return;
    }
    switch (static_cast<OutsideMessage>(request.toInt())) {
    case OutsideMessage::DisableFrame:
        m_frame->DisableForOtherProgram();
        break;
    case OutsideMessage::EnableFrame:
        m_frame->EnableForOtherProgram();
        break;
    case OutsideMessage::Tick:
        m_timer.Tick();
        break;
    }
}

void OXApp::RunOutsideCommand(int number)
{
    const Command command = Commands().FromNumber(number);
    if (command == Command::None || m_exited)
        return;
    // A command must not start in the middle of another, so it waits for its turn.
    if (!m_running || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        OXThermoDialogBase::IsWorkInterrupted()) {
        QTimer::singleShot(MainTimer::Interval, this, [this, number] { RunOutsideCommand(number); });
        return;
    }
    if (m_database.IsOpen() || command == Command::Exit)
        Commands().Run(command);
}
