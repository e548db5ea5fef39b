/*
 * Runs the whole program inside the driver's process and lets a random user work in it. Prepare
 * makes the sample database, the helpers and the first program object, and must succeed before Run
 * enters the event loop. There Step performs one action and queues itself for the next, starting
 * the program again whenever an action has ended it. After the last action Finish ends the program
 * and checks the databases and the sandbox. Failures are collected in m_exitCode, which Run
 * returns.
 */
#include "RandomRun.h"

#include "DialogAnswerer.h"
#include "RandomUser.h"
#include "Sandbox.h"
#include "Soundness.h"
#include "Watchdog.h"
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "engine/sql/SqlConnection.h"
#include "engine/values/DatabaseFileNames.h"
#include "os/Clock.h"
#include "os/Paths.h"
#include "sample/SampleDatabase.h"
#include "support/FirstVersionFile.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

/// The clock stands still at this moment when the run begins; only the run's own actions move it.
constexpr PackedDateTime StartMoment{2026, 3, 11, 9 * MinutesPerHour};
constexpr char SampleName[] = "sample";
/// A program that will not start again this many times running has failed.
constexpr int MostFailedStarts = 5;
/// Exit may be held up by questions about unsaved entries, answered at random; it is asked this often.
constexpr int ExitAttempts = 200;
constexpr std::chrono::milliseconds WaitForAnswer{10};
// At 10 ms each, these waits give a pop-up about half a second before Step goes on regardless. For
// a modal dialog Step waits without a limit.
constexpr int MostPopupWaits = 50;

void Print(const QString& line)
{
    std::fprintf(stderr, "kelvane-driver: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// processEvents alone may leave objects passed to deleteLater alive, so their deletion is forced.
// The second pass handles what the first two steps have posted.
void Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

// The options are moved into m_options, so the dice and the log read the seed from there;
// m_options must therefore be declared before them.
RandomRun::RandomRun(RunOptions options, Sandbox& sandbox)
    : m_options(std::move(options))
    , m_sandbox(sandbox)
    , m_dice(m_options.seed)
    , m_log(m_options.seed, m_options.keptActions)
{
}

RandomRun::~RandomRun() = default;

bool RandomRun::Prepare()
{
    Clock::Set(StartMoment);
    const QString path = Paths::FilesDirectory() + '/' + SampleName;
    if (!MakeSampleDatabase(path))
        return false;
    QStringList arguments{"-x" + path};
    if (!m_options.userName.isEmpty())
        arguments << m_options.userName;
    m_commandLine = ParseCommandLine(arguments);

    // Comes before the first start, so a crash during it is reported as well, under the line "#0
    // start-up".
    m_log.PrintWhenDying();
    m_answerer = std::make_unique<DialogAnswerer>(m_dice, m_log, m_sandbox, RandomUser::IsSkipped);
    // The lambda looks up m_application at each tick, because every new start replaces that
    // object.
    m_user = std::make_unique<RandomUser>(m_dice, m_log, [this] { m_application->Timer().Tick(); });
    m_watchdog = std::make_unique<Watchdog>(m_log, m_options.patience, m_options.actionPatience);
    return StartProgram();
}

int RandomRun::Run()
{
    // Queued so that the first step runs inside exec, where a call of QApplication::exit takes
    // effect.
    QTimer::singleShot(0, this, &RandomRun::Step);
    QApplication::exec();
    return m_exitCode;
}

bool RandomRun::MakeSampleDatabase(const QString& path)
{
    const DatabaseKind kind = m_options.network ? DatabaseKind::Network : DatabaseKind::SingleUser;
    // Each further step runs only if the one before gave Ok, so the message below describes the
    // first failure.
    Result result = CreateSampleDatabase(path, kind, m_options.sampleEntries);
    if (result == Result::Ok && m_options.firstVersion) {
        SqlConnection sql;
        result = sql.Open(path + DatabaseFiles::MainExtension);
        if (result == Result::Ok)
            result = sql.ExecuteScript(FirstVersionChangeLog);
    }
    if (result != Result::Ok)
        Print("cannot make the sample database: " + DescribeResult(result));
    return result == Result::Ok;
}

bool RandomRun::StartProgram()
{
    // Start-up dialogs are accepted untouched, so that random input does not keep the program from
    // starting. Random answers return afterwards, whether it started or not.
    m_answerer->SetPlain(true);
    const bool started = TryToStart();
    m_answerer->SetPlain(false);
    return started;
}

bool RandomRun::TryToStart()
{
    for (int attempt = 0; attempt < MostFailedStarts; ++attempt) {
        ++m_starts;
        m_log.Add(QString("starts the program (start %1)").arg(m_starts));
        // The old program must be gone, with its deferred deletions, before the new one is built.
        // Assigning alone would construct the new object while the old one still exists.
        m_application.reset();
        Settle();
        m_application = std::make_unique<OXApp>(m_commandLine);
        const bool started = m_application->InitInstance();
        Settle();
        // InitInstance may succeed and the program still have exited by the time the events are
        // handled, so both are tested.
        if (started && !m_application->HasExited()) {
            QApplication::setActiveWindow(&m_application->Frame());
            return true;
        }
    }
    m_log.Print("the program does not start");
    return false;
}

void RandomRun::Step()
{
    // A dialog that came up of itself, from a timer, is being answered in an event loop of its own: nothing may run
    // under it, least of all the end of the program. A menu is answered too; another pop-up, a combo box's list, stays
    // until a click elsewhere closes it.
    const bool menuUp = QApplication::activePopupWidget() && m_popupWaits++ < MostPopupWaits;
    if (QApplication::activeModalWidget() || menuUp) {
        QTimer::singleShot(WaitForAnswer, this, &RandomRun::Step);
        return;
    }
    m_popupWaits = 0;
    // The count rises before Act, so 200 actions carry the numbers 1 to 200 and the ending is
    // logged as #201.
    if (m_done == m_options.actions) {
        Finish();
        return;
    }
    ++m_done;
    m_watchdog->ActionStarted();
    m_user->Act(m_done);
    if (m_options.verbose)
        m_log.Print("action done");
    // Must come before the next step, which needs a running program. A failed restart or a stray
    // file sets the exit code, and the run then stops at once, without Finish.
    StartAgainIfEnded();
    CheckForStrays();
    if (m_exitCode != 0) {
        QApplication::exit(m_exitCode);
        return;
    }
    QTimer::singleShot(0, this, &RandomRun::Step);
}

void RandomRun::StartAgainIfEnded()
{
    if (!m_application->HasExited())
        return;
    m_log.Add("the program has ended");
    if (!StartProgram())
        m_exitCode = EXIT_FAILURE;
}

void RandomRun::CheckForStrays()
{
    if (const QStringList strays = m_sandbox.Strays(); !strays.isEmpty()) {
        m_log.Print(qPrintable("the program wrote beside its temporary folder: " + strays.join(", ")));
        m_exitCode = EXIT_FAILURE;
    }
}

void RandomRun::Finish()
{
    // Ending the program and checking its files is no action of the user, so the watchdog is told
    // separately that something new begins.
    m_watchdog->ActionStarted();
    m_log.Begin(m_done + 1, "ends the program");
    if (!EndProgram()) {
        m_log.Print("the program does not end");
        m_exitCode = EXIT_FAILURE;
    }
    // The program is destroyed before the databases are checked, so that they are examined as it
    // leaves them. Strays are looked for once more, as the ending may have written files too.
    m_application.reset();
    Settle();
    CheckForStrays();

    QStringList checked;
    const QStringList faults = CheckDatabasesBelow(m_sandbox.Root(), &checked);
    for (const QString& fault : faults)
        Print(fault);
    // Earlier failures do not cut the checks short, so the summary and the faults are printed in
    // either case.
    if (!faults.isEmpty()) {
        m_log.Print("a database is not sound");
        m_exitCode = EXIT_FAILURE;
    }
    Print(QString("seed %1: %2 actions, %3 starts, %4 dialogs and menus answered, %5 addresses held back, %6 "
                  "databases checked%7")
              .arg(m_options.seed)
              .arg(m_done)
              .arg(m_starts)
              .arg(m_answerer->Answered())
              .arg(m_sandbox.OpenedAddresses())
              .arg(checked.size())
              .arg(m_exitCode == 0 ? ", all sound" : ", FAILED"));
    QApplication::exit(m_exitCode);
}

bool RandomRun::EndProgram()
{
    // Stays on, since nothing follows the ending. Dialogs are accepted, but message boxes are
    // still answered at random and may refuse the exit, hence the repeated attempts.
    m_answerer->SetPlain(true);
    for (int attempt = 0; attempt < ExitAttempts && !m_application->HasExited(); ++attempt) {
        m_application->Exit();
        Settle();
    }
    return m_application->HasExited();
}
