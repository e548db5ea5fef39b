// The figures that grow with the file, at the run's large sample and at a million entries: each beside the other, with
// their ratio and the goal at a million. The floors of the same run, against which the start is counted, come with
// them. The samples of a million entries are made once, on the first figure that needs them.
#include "harness/Bench.h"

#include <cstdio>

namespace {

constexpr int MillionEntries = 1'000'000;

/// A figure of the table, with its goal at a million entries; no goal where it is a floor or a detail.
struct ScaleFigure {
    const char* name;
    double goal;
};

constexpr double NoGoal = 0;

constexpr ScaleFigure TableRows[] = {
    {"open_view_ms", 50},
    {"organizer.open.global_list", NoGoal},
    {"organizer.open.timeline", NoGoal},
    {"organizer.open.global_list.grouped", NoGoal},
    {"list.*.first_count", 60},
    {"list.*.first_screen", 60},
    {"list.*.whole_count", NoGoal},
    {"memory_mib", 100},
    {"start_ratio", 2.5},
    {"start.program_ms", NoGoal},
    {"start.floor_ms", NoGoal},
    {"start.offscreen_ratio", NoGoal},
    {"start.offscreen.floor_ms", NoGoal},
    {"gather.month", 1},
    {"word_search_indexed_ms", 10},
    {"search.indexed.common", NoGoal},
    {"search.custom", 300},
    {"save_ms", 16},
    {"entry.save_ms", 16},
    {"rebuild.whole_file", 30'000},
    {"word_search_ms", 250},
    {"search.words.common", NoGoal},
    {"shared.commit.extra_ms", 100},
    {"shared.main_stall_ms", 50},
    {"shared.open_ms", NoGoal},
    {"shared.save_while_writing_ms", 16},
    {"shared.views.open_ms", NoGoal},
    {"shared.save_after_views_open_ms", 16},
    {"shared.exact.at_open_ms", 300},
    {"shared.exact.at_open.bar_ratio", NoGoal},
    {"shared.save_after_counting_ms", 16},
    {"shared.exact.after_search_ms", 300},
    {"shared.print_month_ms", NoGoal},
    {"shared.save_while_checking_ms", 16},
    {"shared.save_after_checking_ms", 16},
    {"shared.check.alone_ms", NoGoal},
    {"shared.check.main_stall_ms", 50},
    {"shared.session.last_mib", 100},
    {"shared.session.most_mib", 100},
    {"shared.session.growth_mib", NoGoal},
    {"shared.session.later_heap_kib_a_round", NoGoal},
};

using Figures = std::map<QString, CollectedReports::Figure>;

/// A list that shows its first screen before it is counted has a figure of that screen: its count is then no longer on
/// the way to the first screen, and the lists' first counts leave it out.
bool CountedInStepsAfterItsFirstScreen(const Figures& figures, const QString& name)
{
    if (!name.contains(".first_count"))
        return false;
    QString screen = name;
    screen.replace(".first_count", ".first_screen");
    return figures.contains(screen);
}

/// The lists' first counts and first screens are a figure each: the slowest of them, named after it.
std::optional<std::pair<QString, CollectedReports::Figure>> Find(const Figures& figures, const QString& name)
{
    if (!name.contains('*')) {
        const auto found = figures.find(name);
        if (found == figures.end())
            return std::nullopt;
        return *found;
    }
    const QStringList parts = name.split('*');
    std::optional<std::pair<QString, CollectedReports::Figure>> slowest;
    for (const auto& [figureName, figure] : figures) {
        const bool matches = figureName.startsWith(parts.front()) && figureName.contains(parts.back()) &&
                             !CountedInStepsAfterItsFirstScreen(figures, figureName);
        if (matches && (!slowest || figure.value > slowest->second.value))
            slowest = {figureName, figure};
    }
    return slowest;
}

Figures MeasureAt(int entries)
{
    std::fprintf(stderr, "Measuring at %d entries.\n", entries);
    const int usual = LargeSample;
    LargeSample = entries;
    const CollectedReports reports;
    RunScaleParts();
    LargeSample = usual;
    return reports.Figures();
}

QString Number(double value)
{
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

void PrintTable(int smallEntries, const Figures& small, const Figures& large)
{
    std::printf("| figure | %d | %d | ratio | goal at %d |\n|---|---|---|---|---|\n", smallEntries, MillionEntries,
                MillionEntries);
    for (const ScaleFigure& row : TableRows) {
        const auto atSmall = Find(small, row.name);
        const auto atLarge = Find(large, row.name);
        if (!atSmall || !atLarge)
            continue;
        const QString& unit = atLarge->second.unit;
        QString name = row.name;
        if (name.contains('*') && atSmall->first == atLarge->first)
            name = QString("%1 (worst: %2)").arg(name, atLarge->first);
        else if (name.contains('*'))
            name = QString("%1 (worst: %2, %3)").arg(name, atSmall->first, atLarge->first);
        const QString goal = row.goal == NoGoal ? QString() : QString("%1 %2").arg(Number(row.goal), unit);
        std::printf("| %s | %s %s | %s %s | %s x | %s |\n", qPrintable(name), qPrintable(Number(atSmall->second.value)),
                    qPrintable(unit), qPrintable(Number(atLarge->second.value)), qPrintable(unit),
                    qPrintable(Number(atLarge->second.value / atSmall->second.value)), qPrintable(goal));
    }
    std::fflush(stdout);
}

void MeasureScale()
{
    // The size given is the smaller of the two; one of a million or more leaves the usual one.
    const int smallEntries = LargeSample < MillionEntries ? LargeSample : DefaultLargeSample;
    if (smallEntries != LargeSample)
        std::fprintf(stderr,
                     "The scale table sets a million entries beside a smaller sample, and --entries %d is not "
                     "smaller: it sets them beside %d.\n",
                     LargeSample, smallEntries);
    const Figures small = MeasureAt(smallEntries);
    const Figures large = MeasureAt(MillionEntries);
    PrintTable(smallEntries, small, large);
}

// A quarter of an hour: only when named.
const Benchmark registration("scale", MeasureScale, Benchmark::WhenNamed);

} // namespace
