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

namespace {

std::map<QString, void (*)()>& Benchmarks()
{
    static std::map<QString, void (*)()> benchmarks;
    return benchmarks;
}

double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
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
        if (afterEach)
            afterEach();
    }
    return Median(std::move(times));
}

std::unique_ptr<OXDatabase> OpenDatabase(const QString& path)
{
    static SilentListener listener;
    auto database = std::make_unique<OXDatabase>(listener);
    Require(database->Open(path, text::Supervisor));
    return database;
}

} // namespace

Benchmark::Benchmark(const QString& name, void (*run)())
{
    Benchmarks()[name] = run;
}

bool RunBenchmarks(const QStringList& names)
{
    for (const QString& name : names) {
        if (!Benchmarks().contains(name)) {
            std::fprintf(stderr, "There is no benchmark named %s.\n", qPrintable(name));
            return false;
        }
    }
    for (const auto& [name, run] : Benchmarks()) {
        if (names.isEmpty() || names.contains(name))
            run();
    }
    return true;
}

void Report(const QString& name, double value, const QString& unit)
{
    std::printf("%s %s %s\n", qPrintable(name), qPrintable(QString::number(value, 'f', 3)), qPrintable(unit));
    std::fflush(stdout);
}

double CpuMilliseconds(const std::function<void()>& work, int runs, const std::function<void()>& afterEach)
{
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
    if (!DatabaseFiles::Exists(path))
        Require(CreateSampleDatabase(path, kind, entries));
    return path;
}

std::unique_ptr<OXDatabase> OpenSample(int entries, DatabaseKind kind)
{
    return OpenDatabase(SamplePath(entries, kind));
}

QString SampleCopyPath(int entries, DatabaseKind kind)
{
    static int copies = 0;
    const QString path = QDir(Paths::FilesDirectory()).filePath(QString("copy%1").arg(++copies));
    const QString mainFile = path + DatabaseFiles::MainExtension;
    Require(DatabaseFiles::Create(path, kind));
    Require(QFile::remove(mainFile), "making room for the copy");
    Require(OpenSample(entries, kind)->WriteSnapshot(mainFile));
    return path;
}

std::unique_ptr<OXDatabase> OpenSampleCopy(int entries, DatabaseKind kind)
{
    return OpenDatabase(SampleCopyPath(entries, kind));
}
