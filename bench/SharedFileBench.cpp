// The figures of a shared file as its users see it: another program commits a small change every 100 ms while this
// one opens the large sample and works on it, and the figures are the longest wait that those commits meet, how long
// the main thread stands still, and how long a save takes meanwhile. Nothing waits for the program's background work
// to end before a clock starts.
#include "app/OXApp.h"
#include "app/frame/KVFrame.h"
#include "desk/Desk.h"
#include "desk/ProgramProcess.h"
#include "engine/DatabaseFiles.h"
#include "engine/query/OXEntryCollector.h"
#include "engine/whocat/OXUsers.h"
#include "harness/Bench.h"
#include "os/Clock.h"
#include "print/reports/OXReport.h"
#include "report/output/PrintOutput.h"
#include "shell/CommandTable.h"
#include "shell/Shell.h"
#include "shell/ViewList.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace {

constexpr int CommitEveryMs = 100;
/// How long the other program commits before this one opens the file: its waits alone, against which the others count.
constexpr double AloneMs = 3'000;
/// When the save is made after the open: while the file is read for damaged pages, if it is.
constexpr double SaveAfterOpenMs = 1'000;
/// When the save is made in the reading for damaged pages without the other program: the main timer's first tick
/// after the open starts it, and at 100,000 entries it takes a few tenths of a second.
constexpr double SaveWhileCheckingAfterMs = 600;
/// The first minute after the open, in which the views open, count, search and print.
constexpr double FirstMinuteMs = 60'000;
/// A list of a million entries must be exact well within this.
constexpr double MostExactMs = 60'000;
/// How often UntilTheListsAreExact looks at the lists: the resolution of its figures.
constexpr int ExactLookMs = 20;
/// The longest that a round of the session may take.
constexpr int SessionRoundMostMs = 120'000;

/// The other program: a process of its own, which commits at a steady pace and tells how long each commit took.
class OtherProgram {
public:
    explicit OtherProgram(const QString& mainFile)
    {
        m_process.setProgram(BenchProgram("kelvane-bench-writer"));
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
    /// The longest since the last call, for the part of the work that ends now.
    double TakePart()
    {
        Beat();
        return std::exchange(m_part, 0);
    }

private:
    static constexpr int BeatMs = 5;

    void Beat()
    {
        const double now = WallClockMilliseconds();
        m_longest = std::max(m_longest, now - m_last - BeatMs);
        m_part = std::max(m_part, now - m_last - BeatMs);
        m_last = now;
    }

    QTimer m_timer;
    double m_last;
    double m_longest = 0;
    double m_part = 0;
};

/// Lets the program run, as it does while its user reads the screen, until that time of the wall clock.
void RunUntil(double time)
{
    while (WallClockMilliseconds() < time)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

std::unique_ptr<OXApp> StartProgram(const QString& path)
{
    auto application = std::make_unique<OXApp>(ParseCommandLine({"-x" + path, QString(text::Supervisor)}));
    Require(application->InitInstance(), "starting the program");
    application->Frame().resize(ScreenSize);
    Settle();
    return application;
}

/// The panes whose scroll bars count their lists' rows, by the views that hold them.
std::vector<std::pair<QString, OXViewPane*>> CountingPanes()
{
    std::vector<std::pair<QString, OXViewPane*>> panes;
    for (View* view : Views().All()) {
        for (auto* pane : view->Window().findChildren<OXViewPane*>()) {
            if (pane->VerticalScrollBar().CountsRows())
                panes.emplace_back(ViewTypeName(view->GetViewType()), pane);
        }
    }
    return panes;
}

/// The rows that a pane's scroll bar stands for while its list is counted, from the least to the most it showed: what
/// a user reads from the thumb's size and place, and where a drag takes them.
struct ShownRows {
    int least = std::numeric_limits<int>::max();
    int most = 0;

    void Look(const OXViewPane& pane)
    {
        // A bar without a range stands for nothing where its list fits in the pane, and for one row where the list
        // goes on beyond the pane: a thumb that fills the trough.
        const OXScrollBar& bar = pane.VerticalScrollBar();
        int rows = bar.maximum() - bar.minimum() + 1;
        if (rows <= 1) {
            if (!pane.HasRowsAbove() && !pane.HasRowsBelow())
                return;
            rows = 1;
        }
        least = std::min(least, rows);
        most = std::max(most, rows);
    }

    /// How many times too many or too few rows the bar stood for, at its worst, against the list once counted; 1 for a
    /// bar that was right throughout, or that a list too short to scroll never showed.
    double WorstRatio(int counted, int pageSize) const
    {
        if (most == 0 || counted <= pageSize)
            return 1;
        return std::max(double(most) / counted, double(counted) / least);
    }
};

/// Lets the program run until every counting pane's list is exact; the time from `since` to the last of them, to
/// within a look (ExactLookMs). Each look asks every list whether it is counted, which brings it up to date with the
/// file: looking after every event of the program took more of its main thread than the counting that it measured.
/// Until a list is exact each look also reads the rows that its bar stands for, and the figure beside the time (named
/// with ".bar_ratio") is how far the worst of them was from the list once counted.
double UntilTheListsAreExact(double since, const QString& figure)
{
    const auto panes = CountingPanes();
    std::vector<double> exactAt(panes.size(), 0);
    std::vector<ShownRows> shown(panes.size());
    QEventLoop waiting;
    QTimer looks;
    looks.setInterval(ExactLookMs);
    bool all = false;
    bool tooLong = false;
    const auto look = [&] {
        const double now = WallClockMilliseconds();
        all = true;
        for (std::size_t index = 0; index < panes.size(); ++index) {
            if (exactAt[index] > 0)
                continue;
            shown[index].Look(*panes[index].second);
            if (panes[index].second->Collector().IsCounted())
                exactAt[index] = now;
            all = all && exactAt[index] > 0;
        }
        tooLong = now - since >= MostExactMs;
        if (all || tooLong)
            waiting.quit();
    };
    QObject::connect(&looks, &QTimer::timeout, &waiting, look);
    look();
    if (!all && !tooLong) {
        looks.start();
        waiting.exec();
    }
    Require(all, "counting the lists");
    const auto last = std::ranges::max_element(exactAt);
    if (last == exactAt.end())
        return 0;
    const double time = *last - since;
    std::fprintf(stderr, "%s: the last list exact is the %s's\n", qPrintable(figure),
                 qPrintable(panes[last - exactAt.begin()].first));
    Report(figure, time, "ms");
    double worstRatio = 1;
    for (std::size_t index = 0; index < panes.size(); ++index) {
        const OXViewPane& pane = *panes[index].second;
        const double ratio = shown[index].WorstRatio(pane.Collector().Count(), pane.PageSize());
        if (ratio > worstRatio) {
            worstRatio = ratio;
            std::fprintf(stderr, "%s: the %s's bar stood for %d to %d rows of %d\n", qPrintable(figure),
                         qPrintable(panes[index].first), shown[index].least, shown[index].most,
                         pane.Collector().Count());
        }
    }
    Report(QString(figure).replace("_ms", ".bar_ratio"), worstRatio, "x");
    return time;
}

/// This month as the month style prints it, to a PDF file; wall-clock.
double PrintMonth()
{
    const double start = WallClockMilliseconds();
    ReportParams params(CurrentDatabase());
    params.printer.name = PdfPrinterName;
    params.style = PrintStyle::Monthly;
    params.rangeKind = RangeKind::FromTo;
    const PackedDateTime today = DateToday();
    params.fromDate = today.AddDays(1 - today.Day());
    params.toDate = params.fromDate.AddDays(DaysInMonth(today.Month(), today.Year()) - 1);
    Fallible<PrintJob> job = OXReport::Create(params, NoFeedback())->Print();
    Require(job.Status());
    const QTemporaryDir directory;
    Require(WritePdf(*job, directory.filePath("month.pdf")));
    return WallClockMilliseconds() - start;
}

/// With the other program committing, from before the open to the end of the first minute after it: the open, a save,
/// every view's opening and counting, a save while they count, word searches and a printed month.
void MeasureWithAnotherProgram(const QString& path)
{
    OtherProgram other(path + DatabaseFiles::MainExtension);
    const double aloneSince = WallClockMilliseconds();
    RunUntil(aloneSince + AloneMs);
    const double alone = other.LongestWait(aloneSince, WallClockMilliseconds());

    StallMeter stalls;
    double partStart = WallClockMilliseconds();
    // The longest stall of the main thread and the longest commit of the other program in each part, apart.
    const auto endPart = [&](const char* part) {
        const double now = WallClockMilliseconds();
        Report(QString("shared.part.%1.stall_ms").arg(part), stalls.TakePart(), "ms");
        Report(QString("shared.part.%1.commit_ms").arg(part), other.LongestWait(partStart, now), "ms");
        partStart = now;
    };
    const double openStart = partStart;
    const std::unique_ptr<OXApp> application = StartProgram(path);
    const double opened = WallClockMilliseconds();
    Report("shared.open_ms", opened - openStart, "ms");
    endPart("open");
    RunUntil(opened + SaveAfterOpenMs);
    Report("shared.save_while_writing_ms", MeasureOneSave(), "ms");
    endPart("first_save");

    const double viewsStart = WallClockMilliseconds();
    OpenViewsInTurn("shared.views.open.");
    Report("shared.views.open_ms", WallClockMilliseconds() - viewsStart, "ms");
    endPart("views");
    Report("shared.views.counting_at_the_save", AreTheListsCounted() ? 0 : 1, "yes");
    Report("shared.save_after_views_open_ms", MeasureOneSave(), "ms");
    endPart("save_while_counting");
    UntilTheListsAreExact(viewsStart, "shared.exact.at_open_ms");
    endPart("counting");
    Report("shared.save_after_counting_ms", MeasureOneSave(), "ms");
    endPart("save_after_counting");

    std::vector<double> exact;
    for (const QString& word : WordsToSearch.mid(0, 3)) {
        const double ok = SearchWord(word);
        exact.push_back(UntilTheListsAreExact(ok, "shared.exact.after_search_ms." + word.toLower()));
        Require(Commands().Run(Command::ClearSearch), "clearing the search");
        Settle();
    }
    Report("shared.exact.after_search_ms", *std::ranges::max_element(exact), "ms");
    endPart("searches");
    Report("shared.print_month_ms", PrintMonth(), "ms");
    endPart("print_month");

    RunUntil(opened + FirstMinuteMs);
    endPart("rest_of_the_minute");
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
    RunUntil(opened + SaveWhileCheckingAfterMs);
    Report("shared.check.checking_at_the_save", CurrentDatabase().IsCheckingPages() ? 1 : 0, "yes");
    Report("shared.save_while_checking_ms", MeasureOneSave(), "ms");
    WaitForPageCheck();
    Report("shared.check.alone_ms", WallClockMilliseconds() - opened, "ms");
    Report("shared.check.main_stall_ms", stalls.Longest(), "ms");
    // The same save once the reading has ended, against which the one in it counts.
    Report("shared.save_after_checking_ms", MeasureOneSave(), "ms");
}

/// The slope of a line fitted through the rounds' figures in column `column`, in KiB a round; 0 for fewer than two.
double KibPerRound(std::span<const std::array<double, 3>> rounds, int column)
{
    const auto count = double(rounds.size());
    if (rounds.size() < 2)
        return 0;
    const double meanRound = (count - 1) / 2;
    double mean = 0;
    for (const auto& round : rounds)
        mean += round[column] / count;
    double covariance = 0;
    double variance = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
        covariance += (double(i) - meanRound) * (rounds[i][column] - mean);
        variance += (double(i) - meanRound) * (double(i) - meanRound);
    }
    constexpr double KibPerMib = 1024;
    return covariance / variance * KibPerMib;
}

/// A user's session in the program itself, as a process of its own on the benchmark's screen where it has one: the
/// probe opens the twelve views, searches, saves and closes them again and again for six minutes, and tells after each
/// round what the process holds. Its resident size after the first round, at the end, and the most between.
void MeasureSession()
{
    const QStringList arguments = PrepareProgram(DatabaseKind::Network);
    QProcess process;
    StartProcess(process, BenchProgram("kelvane-bench-program"), arguments, "session",
                 {qEnvironmentVariable("KELVANE_BENCH_DISPLAY")});
    std::vector<std::array<double, 3>> rounds;
    while (process.canReadLine() || process.waitForReadyRead(SessionRoundMostMs)) {
        while (process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            if (words.size() == 4 && words[0] == "round")
                rounds.push_back({words[1].toDouble(), words[2].toDouble(), words[3].toDouble()});
        }
    }
    process.waitForFinished();
    Require(process.exitStatus() == QProcess::NormalExit && process.exitCode() == EXIT_SUCCESS, "ending the session");
    Require(!rounds.empty(), "reporting the session's rounds");
    const auto& [first, firstAnonymous, firstHeap] = rounds.front();
    const auto& [last, lastAnonymous, lastHeap] = rounds.back();
    const auto most = std::ranges::max(rounds, {}, [](const auto& round) { return round[0]; });
    Report("shared.session.rounds", double(rounds.size()), "rounds");
    Report("shared.session.first_mib", first, "MiB");
    Report("shared.session.last_mib", last, "MiB");
    Report("shared.session.most_mib", most[0], "MiB");
    Report("shared.session.growth_mib", last - first, "MiB");
    Report("shared.session.anonymous_growth_mib", lastAnonymous - firstAnonymous, "MiB");
    Report("shared.session.heap_growth_mib", lastHeap - firstHeap, "MiB");
    // Whether it levels: the growth a round over the later half of the session, once the caches with bounds have had
    // the first half to fill, from a line fitted through every round's figure there.
    const std::span later = std::span(rounds).subspan(rounds.size() / 2);
    Report("shared.session.later_kib_a_round", KibPerRound(later, 0), "KiB");
    Report("shared.session.later_heap_kib_a_round", KibPerRound(later, 2), "KiB");
}

void MeasureSharedFile()
{
    {
        const StartAnswerer answerer;
        const QString path = SampleCopyPath(LargeSample, DatabaseKind::Network);
        MeasureWithAnotherProgram(path);
        MeasureAlone(path);
    }
    // Last, since the program that it prepares may leave its daily planner to open at the next start, and over a copy
    // of its own, since the file that it reads for damaged pages is not read again that day.
    MeasureSession();
}

// Some nine minutes, most of them the session and the first minute: only when named, and in the scale group.
const Benchmark registration("shared", MeasureSharedFile, Benchmark::WhenNamed, MeasureSharedFile);
// The session alone, some six minutes.
const Benchmark sessionRegistration("session", MeasureSession, Benchmark::WhenNamed);

} // namespace
