// The figures that need the program as a process of its own: how long it takes from its start to a painted daily
// planner, against a bare Qt program with an empty desk; how much memory it holds with all twelve views open; and how
// much processor time it takes while nothing happens.
#include "desk/ProgramProcess.h"
#include "harness/Bench.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

constexpr int StartRuns = 9;
constexpr int WaitMs = 120'000;
constexpr int SettleMs = 1'000;
constexpr int IdleMs = 5'000;
constexpr double NanosecondsPerMillisecond = 1e6;
constexpr double Percent = 100;

/// From the start of the process to the moment that it reports its window painted.
double StartToPaint(const QString& program, const QStringList& arguments, const Screen& screen)
{
    QProcess process;
    const double start = WallClockMilliseconds();
    StartProcess(process, program, arguments, "start", screen);
    const double painted = WaitForLine(process, "painted");
    Require(process.waitForFinished(WaitMs) && process.exitCode() == EXIT_SUCCESS, "ending after the paint");
    return painted - start;
}

/// Reports the start's figures under names that begin with `prefix`.
void MeasureStartOn(const Screen& screen, const QString& prefix, const QStringList& arguments)
{
    std::vector<double> floor;
    std::vector<double> program;
    // Taken in turns, so that a change in the load of the machine falls on both alike.
    for (int run = 0; run < StartRuns; ++run) {
        floor.push_back(StartToPaint(BenchProgram("kelvane-bench-floor"), {}, screen));
        program.push_back(StartToPaint(BenchProgram("kelvane-bench-program"), arguments, screen));
    }
    Report(prefix + ".floor_ms", Median(floor), "ms");
    Report(prefix + ".program_ms", Median(program), "ms");
    Report(prefix + "_ratio", Median(program) / Median(floor), "x");
}

/// The start counts on a screen with a window manager, as users start the program, where scripts/bench gives one
/// (KELVANE_BENCH_DISPLAY); offscreen both processes skip the display server, so its share weighs on neither.
void MeasureStart(const QStringList& arguments)
{
    const QString display = qEnvironmentVariable("KELVANE_BENCH_DISPLAY");
    MeasureStartOn({}, display.isEmpty() ? "start" : "start.offscreen", arguments);
    if (!display.isEmpty())
        MeasureStartOn({display}, "start", arguments);
}

/// The processor time of all the threads of a process, from the scheduler's account.
double CpuMillisecondsOf(qint64 pid)
{
    double nanoseconds = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedule(tasks.filePath(task + "/schedstat"));
        if (schedule.open(QIODevice::ReadOnly))
            nanoseconds += schedule.readAll().split(' ').front().toDouble();
    }
    return nanoseconds / NanosecondsPerMillisecond;
}

void MeasureDesk(const QStringList& arguments)
{
    QProcess process;
    StartProcess(process, BenchProgram("kelvane-bench-program"), arguments, "desk");
    Report("memory_mib", WaitForLine(process, "ready"), "MiB");

    QThread::msleep(SettleMs);
    const double before = CpuMillisecondsOf(process.processId());
    QThread::msleep(IdleMs);
    const double used = CpuMillisecondsOf(process.processId()) - before;
    Require(process.state() == QProcess::Running, "staying open");
    Report("idle_cpu_percent", Percent * used / IdleMs, "%");

    process.kill();
    process.waitForFinished(WaitMs);
}

void MeasureProgram()
{
    MeasureStart(PrepareProgram(DatabaseKind::SingleUser));
    // Messages are only sent in a network database, and without one the desk has eleven views.
    MeasureDesk(PrepareProgram(DatabaseKind::Network));
}

const Benchmark registration("program", MeasureProgram, MeasureProgram);

} // namespace
