// The figures of a shared file as its users see it: another program commits a small change every 100 ms while this
// one opens the large sample and works on it, and the figures are the longest wait that those commits meet, how long
// the main thread stands still, and how long a save takes meanwhile. Nothing waits for the program's background work
// to end before a clock starts.
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "desk/Desk.h"
#include "engine/DatabaseFiles.h"
#include "engine/whocat/OXUsers.h"
#include "entry/OXEntryModify.h"
#include "harness/Bench.h"
#include "shell/EntryDialogList.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int CommitEveryMs = 100;
/// How long the other program commits before this one opens the file: its waits alone, against which the others count.
constexpr double AloneMs = 3'000;
/// How long after the open the commits are watched. The damage check of the old design took 3-7 s of it.
constexpr double AfterOpenMs = 30'000;
/// When the save is made after the open: while the file is read for damaged pages, if it is.
constexpr double SaveAfterOpenMs = 1'000;

/// The other program: a process of its own, which commits at a steady pace and tells how long each commit took.
class OtherProgram {
public:
    explicit OtherProgram(const QString& mainFile)
    {
        m_process.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath("kelvane-bench-writer"));
        m_process.setArguments({mainFile, QString::number(CommitEveryMs)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        Require(m_process.waitForStarted(), "starting the other program");
    }
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished())
            m_process.kill();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    /// The longest of the commits that were under way at some moment between the two times.
    double LongestWait(double from, double to)
    {
        Collect();
        double longest = 0;
        for (const Commit& commit : m_commits) {
            if (commit.start <= to && commit.start + commit.duration >= from)
                longest = std::max(longest, commit.duration);
        }
        return longest;
    }
    int Failures()
    {
        Collect();
        return int(std::ranges::count_if(m_commits, [](const Commit& commit) { return !commit.stored; }));
    }

private:
    struct Commit {
        double start;
        double duration;
        bool stored;
    };

    void Collect()
    {
        m_pending += m_process.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> fields = m_pending.left(end).split(' ');
            m_pending.remove(0, end + 1);
            Require(fields.size() == 3, "reading the other program's commits");
            m_commits.push_back({fields[0].toDouble(), fields[1].toDouble(), fields[2] == "1"});
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    std::vector<Commit> m_commits;
};

/// The longest time that the main thread went without handling its events, from a timer that should fire every few
/// milliseconds.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Beat(); });
        m_last = WallClockMilliseconds();
        m_timer.start(BeatMs);
    }
    double Longest()
    {
        Beat();
        return m_longest;
    }

private:
    static constexpr int BeatMs = 5;

    void Beat()
    {
        const double now = WallClockMilliseconds();
        m_longest = std::max(m_longest, now - m_last - BeatMs);
        m_last = now;
    }

    QTimer m_timer;
    double m_last;
    double m_longest = 0;
};

/// Lets the program run, as it does while its user reads the screen, until that time of the wall clock.
void RunUntil(double time)
{
    while (WallClockMilliseconds() < time)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

/// From OK in the dialog of an appointment, with a letter added to its note, until the dialog is gone: wall time,
/// since what a save waits for is a lock.
double MeasureOneSave()
{
    const EntryId id = FindAppointment();
    OXEntryModify& dialog = OpenEntryDialog(id);
    ChangeNote(dialog);
    const double start = WallClockMilliseconds();
    Press(dialog, "ok");
    const double time = WallClockMilliseconds() - start;
    Require(EntryDialogs().IsEmpty(), "saving the entry");
    return time;
}

std::unique_ptr<OXApp> StartProgram(const QString& path)
{
    auto application = std::make_unique<OXApp>(ParseCommandLine({"-x" + path, QString(text::Supervisor)}));
    Require(application->InitInstance(), "starting the program");
    application->Frame().resize(ScreenSize);
    Settle();
    return application;
}

/// With the other program committing, from before the open to some time after it.
void MeasureWithAnotherProgram(const QString& path)
{
    OtherProgram other(path + DatabaseFiles::MainExtension);
    const double aloneSince = WallClockMilliseconds();
    RunUntil(aloneSince + AloneMs);
    const double alone = other.LongestWait(aloneSince, WallClockMilliseconds());

    StallMeter stalls;
    const double openStart = WallClockMilliseconds();
    const std::unique_ptr<OXApp> application = StartProgram(path);
    const double opened = WallClockMilliseconds();
    Report("shared.open_ms", opened - openStart, "ms");
    Report("shared.open_stall_ms", stalls.Longest(), "ms");
    RunUntil(opened + SaveAfterOpenMs);
    Report("shared.save_while_writing_ms", MeasureOneSave(), "ms");
    RunUntil(opened + AfterOpenMs);
    const double during = other.LongestWait(openStart, opened);
    const double after = other.LongestWait(opened, WallClockMilliseconds());
    Report("shared.commit.alone_ms", alone, "ms");
    Report("shared.commit.open_ms", during, "ms");
    Report("shared.commit.after_open_ms", after, "ms");
    Report("shared.commit.extra_ms", std::max(during, after) - alone, "ms");
    Report("shared.commit.failed", other.Failures(), "commits");
    Report("shared.main_stall_ms", stalls.Longest(), "ms");
    Report("shared.check.ended_while_writing", CurrentDatabase().IsCheckingPages() ? 0 : 1, "yes");
}

/// Without the other program: a save while the file is read for damaged pages, and how long that reading takes.
void MeasureAlone(const QString& path)
{
    StallMeter stalls;
    const std::unique_ptr<OXApp> application = StartProgram(path);
    const double opened = WallClockMilliseconds();
    RunUntil(opened + SaveAfterOpenMs);
    Require(CurrentDatabase().IsCheckingPages(), "reading the file for damaged pages at the save");
    Report("shared.save_while_checking_ms", MeasureOneSave(), "ms");
    WaitForPageCheck();
    Report("shared.check.alone_ms", WallClockMilliseconds() - opened, "ms");
    Report("shared.check.main_stall_ms", stalls.Longest(), "ms");
}

void MeasureSharedFile()
{
    const StartAnswerer answerer;
    const QString path = SampleCopyPath(LargeSample, DatabaseKind::Network);
    MeasureWithAnotherProgram(path);
    MeasureAlone(path);
}

const Benchmark registration("shared", MeasureSharedFile, MeasureSharedFile);

} // namespace
