/*
 * Registers the benchmarks by name, runs them, times their work and supplies their sample
 * databases. Benchmark objects enter themselves in one map as they are constructed, and
 * RunBenchmarks and RunScaleParts later walk that map in the order of the names. Figures pass
 * through Report, which prints them or hands them to the innermost living CollectedReports.
 * Require ends the process when a step fails, so a figure is never taken from work that reported
 * an error to it.
 */
#include "harness/Bench.h"

#include "engine/whocat/OXUsers.h"
#include "os/Paths.h"
#include "sample/SampleDatabase.h"
#include "sample/SilentListener.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

int LargeSample = DefaultLargeSample;

namespace {

struct Registered {
    void (*run)();
    void (*atScale)();
    // Leaves the benchmark out of a run that names none; RunScaleParts pays no heed to it.
    bool onlyWhenNamed;
};

std::map<QString, Registered>& Benchmarks()
{
    // Local to the function, so that the map exists when the first Benchmark registers, in
    // whatever order the source files construct their static objects.
    static std::map<QString, Registered> benchmarks;
    return benchmarks;
}

/// Where the figures go while a scale run collects them; null when they are printed.
CollectedReports* collecting = nullptr;

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // 12 s and 345,678,901 ns give 12,345.679 ms.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double MedianMilliseconds(clockid_t clock, const std::function<void()>& work, int runs,
                          const std::function<void()>& afterEach = {})
{
    std::vector<double> times(runs);
    for (double& time : times) {
        const double start = Milliseconds(clock);
        work();
        time = Milliseconds(clock) - start;
        // Runs after the time is taken, so that its cost stays out of the figure.
        if (afterEach)
            afterEach();
    }
    return Median(std::move(times));
}

std::unique_ptr<OXDatabase> OpenDatabase(const QString& path)
{
    // Static, so that the listener is still there for the database after this function has
    // returned.
    static SilentListener listener(SamplePassword);
    auto database = std::make_unique<OXDatabase>(listener);
    Require(database->Open(path, text::Supervisor));
    return database;
}

} // namespace

Benchmark::Benchmark(const QString& name, void (*run)(), void (*atScale)())
{
    // A second benchmark of the same name would replace the first.
    Benchmarks()[name] = {run, atScale, false};
}

Benchmark::Benchmark(const QString& name, void (*run)(), OnlyNamed, void (*atScale)())
{
    Benchmarks()[name] = {run, atScale, true};
}

bool RunBenchmarks(const QStringList& names)
{
    // All names are checked before anything runs, so that a mistyped last name does not surface
    // after minutes of measuring.
    for (const QString& name : names) {
        if (!Benchmarks().contains(name)) {
            std::fprintf(stderr, "There is no benchmark named %s.\n", qPrintable(name));
            return false;
        }
    }
    for (const auto& [name, registered] : Benchmarks()) {
        // Benchmarks run in map order, not in the order given, and a name given twice runs once.
        if (names.isEmpty() ? !registered.onlyWhenNamed : names.contains(name))
            registered.run();
    }
    return true;
}

void RunScaleParts()
{
    for (const auto& [name, registered] : Benchmarks()) {
        if (registered.atScale)
            registered.atScale();
    }
}

void Report(const QString& name, double value, const QString& unit)
{
    if (collecting) {
        collecting->Add(name, value, unit);
        return;
    }
    std::printf("%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 3)), qPrintable(unit));
    std::fflush(stdout);
}

CollectedReports::CollectedReports()
    : m_outer(collecting)
{
    collecting = this;
}

CollectedReports::~CollectedReports()
{
    // Collectors nest: the outer one receives the figures again, which holds only if they are
    // destroyed in the reverse order of their construction.
    collecting = m_outer;
}

void CollectedReports::Add(const QString& name, double value, const QString& unit)
{
    // A figure reported again under the same name replaces the earlier value.
    m_figures[name] = {value, unit};
    // As it comes, for whoever watches a long run.
    std::fprintf(stderr, "%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 3)), qPrintable(unit));
}

double CpuMilliseconds(const std::function<void()>& work, int runs, const std::function<void()>& afterEach)
{
    // This clock adds up the processor time of all the process's threads and leaves out time spent
    // waiting, such as for the disk.
    return MedianMilliseconds(CLOCK_PROCESS_CPUTIME_ID, work, runs, afterEach);
}

double WallMilliseconds(const std::function<void()>& work, int runs)
{
    return MedianMilliseconds(CLOCK_MONOTONIC, work, runs);
}

double CpuClockMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallClockMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

double Median(std::vector<double> values)
{
    Require(!values.empty(), "measuring at least once");
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: 3 for 1, 2, 3, 4.
    return values[values.size() / 2];
}

void Require(bool condition, const char* what)
{
    if (!condition)
        qFatal("The benchmark failed: %s", what);
}

void Require(Result result)
{
    if (result != Result::Ok)
        Require(false, qPrintable(DescribeResult(result)));
}

QString SamplePath(int entries, DatabaseKind kind)
{
    const QString name = QString(kind == DatabaseKind::Network ? "network%1" : "single%1").arg(entries);
    const QString path = QDir(Paths::FilesDirectory()).filePath(name);
    // Only the first call for a size and kind makes the sample, so a benchmark that times the
    // opening calls this before its clock starts.
    if (DatabaseFiles::Exists(path))
        return path;
    // A sample of a million entries takes minutes to make. KELVANE_BENCH_SAMPLES names a folder where they are kept
    // from one run to the next; each run works on its own copy, since the figures change what they open.
    const QString kept = qEnvironmentVariable("KELVANE_BENCH_SAMPLES");
    if (kept.isEmpty()) {
        Require(CreateSampleDatabase(path, kind, entries));
        return path;
    }
    const QDir keptFolder(kept);
    Require(keptFolder.mkpath("."), "making the folder of kept samples");
    if (!DatabaseFiles::Exists(keptFolder.filePath(name)))
        Require(CreateSampleDatabase(keptFolder.filePath(name), kind, entries));
    // The dot in the pattern keeps "single100" from also matching the files of "single1000".
    for (const QString& file : keptFolder.entryList({name + ".*"}, QDir::Files))
        Require(QFile::copy(keptFolder.filePath(file), QDir(Paths::FilesDirectory()).filePath(file)),
                "copying a sample");
    return path;
}

std::unique_ptr<OXDatabase> OpenSample(int entries, DatabaseKind kind)
{
    return OpenDatabase(SamplePath(entries, kind));
}

QString SampleCopyPath(int entries, DatabaseKind kind)
{
    static int copies = 0;
    // Numbered anew at each call, copy1, copy2 and so on, so that what one benchmark writes
    // reaches neither another's copy nor the shared sample.
    const QString path = QDir(Paths::FilesDirectory()).filePath(QString("copy%1").arg(++copies));
    const QString mainFile = path + DatabaseFiles::MainExtension;
    Require(DatabaseFiles::Create(path, kind));
    Require(QFile::remove(mainFile), "making room for the copy");
    // The sample is open only for this statement; its snapshot takes the place of the main file
    // that Create made.
    Require(OpenSample(entries, kind)->WriteSnapshot(mainFile));
    return path;
}

std::unique_ptr<OXDatabase> OpenSampleCopy(int entries, DatabaseKind kind)
{
    return OpenDatabase(SampleCopyPath(entries, kind));
}
