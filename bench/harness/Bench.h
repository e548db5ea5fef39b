// The benchmark harness. A benchmark is a function in a file of bench/, and prints "name value unit" lines:
//
//     const Benchmark registration("panes", [] {
//         const auto database = OpenSample(LargeSample);
//         Report("panes.page_step", CpuMilliseconds([&] { ... }), "ms");
//     });
#pragma once

#include "engine/OXDatabase.h"

#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

inline constexpr int SmallSample = 1'000;
/// The large sample of a run that names no size. `kelvane-bench --entries N` gives it another.
inline constexpr int DefaultLargeSample = 100'000;
/// What the large sample holds in this run; the scale group measures at this size and then at a million.
extern int LargeSample;
/// The size that the measured windows are given: a full HD screen.
inline constexpr QSize ScreenSize{1920, 1080};

/// Registers a benchmark. The name selects it on the command line. `atScale`, when given, is what the scale group runs
/// of it at each size: the figures that grow with the file, without the rest.
struct Benchmark {
    Benchmark(const QString& name, void (*run)(), void (*atScale)() = nullptr);
    /// One that a run of every benchmark leaves out; the scale group still runs its part for the scale, if it has one.
    enum OnlyNamed { WhenNamed };
    Benchmark(const QString& name, void (*run)(), OnlyNamed, void (*atScale)() = nullptr);
};

/// Runs those that are named, or all when none is. False when a name is unknown.
bool RunBenchmarks(const QStringList& names);
/// Runs the part for the scale group of every benchmark that has one.
void RunScaleParts();

void Report(const QString& name, double value, const QString& unit);

/// While it lives, the figures reported are kept here and not printed.
class CollectedReports {
public:
    struct Figure {
        double value;
        QString unit;
    };
    CollectedReports();
    ~CollectedReports();
    CollectedReports(const CollectedReports&) = delete;
    CollectedReports& operator=(const CollectedReports&) = delete;

    void Add(const QString& name, double value, const QString& unit);
    const std::map<QString, Figure>& Figures() const { return m_figures; }

private:
    std::map<QString, Figure> m_figures;
    CollectedReports* m_outer;
};

/// The median of the runs. Processor time is the steadier measure; wall time takes in the waits for the disk.
/// `afterEach`, when given, runs after every run, untimed: it puts things back for the next one.
double CpuMilliseconds(const std::function<void()>& work, int runs = 9, const std::function<void()>& afterEach = {});
double WallMilliseconds(const std::function<void()>& work, int runs = 9);
/// The processor time of this process so far, and the wall clock, for a benchmark that times across events.
double CpuClockMilliseconds();
double WallClockMilliseconds();
double Median(std::vector<double> values);

/// Ends the program: a figure for work that failed would mean nothing.
void Require(bool condition, const char* what);
void Require(Result result);

/// The sample of that size. It is made once in a run, in the run's temporary home, and all benchmarks share it.
QString SamplePath(int entries, DatabaseKind kind = DatabaseKind::SingleUser);
std::unique_ptr<OXDatabase> OpenSample(int entries, DatabaseKind kind = DatabaseKind::SingleUser);
/// A copy of the sample, for a benchmark that changes it.
QString SampleCopyPath(int entries, DatabaseKind kind = DatabaseKind::SingleUser);
std::unique_ptr<OXDatabase> OpenSampleCopy(int entries, DatabaseKind kind = DatabaseKind::SingleUser);
