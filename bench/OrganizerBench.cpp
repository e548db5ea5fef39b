// The figures of the whole program, with its main window and all twelve views: how long the slowest view takes to
// open and to step a page or jump with its thumb, how long an entry takes to save, and how long a word search takes
// from its OK to the repainted list, without the text index and with it. The steps are measured again over the small
// sample, to see how they grow with the database.
#include "WordAnswerer.h"
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "desk/Desk.h"
#include "engine/entry/OXTextIndex.h"
#include "engine/whocat/OXUsers.h"
#include "harness/Bench.h"
#include "shell/CommandTable.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"
#include "viewkit/OXListView.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

namespace {

constexpr int OpenRuns = 7;
constexpr int StepRuns = 21;
constexpr int SaveRuns = 15;
/// How far a thumb jump takes a planner, back and forth around today. The small sample's entries lie within five weeks
/// of today, and its planners would otherwise step through empty pages, which cost less to paint.
constexpr int JumpDays = 28;
/// A list's thumb jumps by this part of its scroll bar.
constexpr int JumpFraction = 7;

// Each search looks for other words, so that none finds the answer of an earlier one kept by the database.
const QStringList UnindexedWords = {"budget", "Abbott",   "catalog", "Garcia", "invoice",
                                    "Novak",  "warranty", "Tanaka",  "Quinn"};
const QStringList IndexedWords = {"contract", "Baker",    "lease", "Jensen", "proposal",
                                  "Rossi",    "shipment", "Walsh", "Vance"};

/// "Task List" becomes "task_list".
QString FigureName(const char* viewName)
{
    return QString(viewName).toLower().replace(' ', '_');
}

std::unique_ptr<OXApp> StartProgram(int entries)
{
    auto application = std::make_unique<OXApp>(
        ParseCommandLine({"-x" + SampleCopyPath(entries, DatabaseKind::Network), QString(text::Supervisor)}));
    Require(application->InitInstance(), "starting the program");
    application->Frame().resize(ScreenSize);
    Settle();
    return application;
}

/// Through its command, with the main window in front, as it is for a user who has just closed a dialog.
View& OpenView(ViewType type)
{
    QApplication::setActiveWindow(MainWindow());
    Require(Commands().Run(ViewOpenCommand(type)), "opening a view");
    Settle();
    View* view = Views().FirstOfType(type);
    Require(view != nullptr && ActiveView() == view, "finding the view in front");
    return *view;
}

void CloseView(ViewType type)
{
    if (View* view = Views().FirstOfType(type)) {
        view->Window().close();
        Settle();
    }
}

/// From the command to the painted view, over an empty desk.
double MeasureOpening()
{
    double slowest = 0;
    for (const ViewTypeInfo& info : AllViewTypes()) {
        CloseView(info.type);
        const PaintCounter paints(*MainWindow());
        const auto openAndPaint = [&] {
            const int paintsBefore = paints.Count();
            OpenView(info.type);
            Require(paints.Count() > paintsBefore, "painting the view");
        };
        const double median = CpuMilliseconds(openAndPaint, OpenRuns, [&] { CloseView(info.type); });
        Report(QString("organizer.open.%1").arg(FigureName(info.name)), median, "ms");
        slowest = std::max(slowest, median);
    }
    return slowest;
}

/// The list of everything opened and sorted by category, as a user does: from the two commands to the painted list
/// in its groups, over an empty desk.
double MeasureGroupedOpening()
{
    constexpr ViewType Global = ViewType::GlobalList;
    CloseView(Global);
    const PaintCounter paints(*MainWindow());
    const auto openGroupedAndPaint = [&] {
        View& view = OpenView(Global);
        const int paintsBefore = paints.Count();
        Require(Commands().Run(Command::GroupByCategory), "sorting by category");
        Settle();
        Require(view.IsGroupedByCategory() && paints.Count() > paintsBefore, "painting the grouped list");
    };
    return CpuMilliseconds(openGroupedAndPaint, OpenRuns, [&] { CloseView(Global); });
}

/// What shows that a view moved: the top row of a list, or the date of a planner.
struct Place {
    std::optional<OXKey> top;
    PackedDateTime date;
    bool operator==(const Place&) const = default;
};

/// Where a view can be moved: a list by its scroll bar, a planner by its dates.
struct Steps {
    std::function<void()> page;
    std::function<void()> jump;
    std::function<Place()> place;
};

Steps ListSteps(OXListView& view)
{
    OXViewPane& pane = view.Pane();
    OXScrollBar& bar = pane.VerticalScrollBar();
    // From the end of the list, the next page is its start.
    const auto page = [&pane, &bar] {
        if (!pane.HasRowsBelow())
            bar.triggerAction(QAbstractSlider::SliderToMinimum);
        else
            bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    };
    const auto jump = [&bar] {
        bar.setSliderPosition((bar.value() + bar.maximum() / JumpFraction + 1) % (bar.maximum() + 1));
    };
    const auto place = [&view] { return Place{.top = view.Pane().TopKey(), .date = {}}; };
    return {page, jump, place};
}

PackedDateTime NextPage(ViewType type, PackedDateTime date, int direction)
{
    switch (type) {
    case ViewType::DailyPlanner:
        return date.AddDays(direction);
    case ViewType::MonthlyPlanner:
        return date.AddMonths(direction);
    default:
        return date.AddDays(direction * DaysPerWeek);
    }
}

/// A planner pages forward and back, and stays where the entries are.
Steps PlannerSteps(View& view)
{
    const auto page = [&view, direction = 1]() mutable {
        view.ShowDate(NextPage(view.GetViewType(), view.ViewDate(), direction));
        direction = -direction;
    };
    const auto jump = [&view, forward = true]() mutable {
        view.ShowDate(view.ViewDate().AddDays(forward ? JumpDays : -JumpDays));
        forward = !forward;
    };
    const auto place = [&view] { return Place{.top = std::nullopt, .date = view.ViewDate()}; };
    return {page, jump, place};
}

/// The median of the moves, each with the repaint of the view; null where the view has nowhere to go.
std::optional<double> MeasureMove(View& view, const std::function<void()>& move, const std::function<Place()>& place)
{
    const Place start = place();
    move();
    Settle();
    if (place() == start)
        return std::nullopt;

    const PaintCounter paints(view.Window());
    const auto moveAndPaint = [&] {
        const Place before = place();
        const int paintsBefore = paints.Count();
        move();
        Settle();
        Require(place() != before, "moving the view");
        Require(paints.Count() > paintsBefore, "repainting the view");
    };
    return CpuMilliseconds(moveAndPaint, StepRuns);
}

/// The slowest view's median step, a page or a thumb jump.
double MeasureSteps(const QString& prefix)
{
    double slowest = 0;
    for (const ViewTypeInfo& info : AllViewTypes()) {
        View& view = OpenView(info.type);
        auto* list = dynamic_cast<OXListView*>(&view);
        const Steps steps = list ? ListSteps(*list) : PlannerSteps(view);
        for (const auto& [what, move] : {std::pair{"page", steps.page}, std::pair{"jump", steps.jump}}) {
            if (const std::optional<double> median = MeasureMove(view, move, steps.place)) {
                Report(QString("%1.%2.%3").arg(prefix, FigureName(info.name), what), *median, "ms");
                slowest = std::max(slowest, *median);
            }
        }
    }
    return slowest;
}

/// From OK in the word dialog to the global list painted with what was found.
double MeasureWordSearch(const QStringList& words)
{
    auto& view = dynamic_cast<OXListView&>(OpenView(ViewType::GlobalList));
    std::vector<double> times;
    for (const QString& word : words) {
        const PaintCounter paints(view.Window());
        const WordAnswerer answerer(word, CpuClockMilliseconds);
        Require(Commands().Run(Command::SearchByWord), "searching by word");
        Settle();
        Require(answerer.OkTime() >= 0 && paints.Count() > 0, "showing what was found");
        Require(view.Query().Search().words.IsSet(), "searching for the words");
        Require(view.Pane().TopKey().has_value(), "finding the words");
        times.push_back(CpuClockMilliseconds() - answerer.OkTime());
        Require(Commands().Run(Command::ClearSearch), "clearing the search");
        Settle();
    }
    return Median(times);
}

struct PatientIndexer : KVTextIndexerFunctor {
    bool ShouldStop() override { return false; }
    void ReportState(State) override {}
};

/// Over the large sample; the steps are left out at scale, where the figures that grow with the file are wanted.
double MeasureLargeSample(bool withSteps)
{
    const std::unique_ptr<OXApp> application = StartProgram(LargeSample);
    WaitForPageCheck();
    Report("open_view_ms", MeasureOpening(), "ms");
    Report("organizer.open.global_list.grouped", MeasureGroupedOpening(), "ms");
    OpenEveryView();
    WaitUntilCounted();
    double largeStep = 0;
    if (withSteps) {
        largeStep = MeasureSteps("organizer.step");
        Report("step_ms", largeStep, "ms");
    }
    Report("save_ms", MeasureSave(SaveRuns), "ms");
    Report("word_search_ms", MeasureWordSearch(UnindexedWords), "ms");
    PatientIndexer indexer;
    Require(OXTextIndex(CurrentDatabase()).Build(indexer));
    Report("word_search_indexed_ms", MeasureWordSearch(IndexedWords), "ms");
    return largeStep;
}

void MeasureOrganizer()
{
    const StartAnswerer answerer;
    const double largeStep = MeasureLargeSample(true);
    const std::unique_ptr<OXApp> application = StartProgram(SmallSample);
    WaitForPageCheck();
    OpenEveryView();
    WaitUntilCounted();
    const double smallStep = MeasureSteps("organizer.small_step");
    Report("growth_ratio", largeStep / smallStep, "x");
}

void MeasureOrganizerAtScale()
{
    const StartAnswerer answerer;
    MeasureLargeSample(false);
}

/// The two word searches alone, over the large sample with every view open and counted, as the whole run takes them:
/// for a closer look at them than the whole run gives.
void MeasureWordSearches()
{
    const StartAnswerer answerer;
    const std::unique_ptr<OXApp> application = StartProgram(LargeSample);
    WaitForPageCheck();
    OpenEveryView();
    WaitUntilCounted();
    Report("word_search_ms", MeasureWordSearch(UnindexedWords), "ms");
    PatientIndexer indexer;
    Require(OXTextIndex(CurrentDatabase()).Build(indexer));
    Report("word_search_indexed_ms", MeasureWordSearch(IndexedWords), "ms");
}

const Benchmark registration("organizer", MeasureOrganizer, MeasureOrganizerAtScale);
const Benchmark wordsRegistration("word_searches", MeasureWordSearches, Benchmark::WhenNamed);

} // namespace
