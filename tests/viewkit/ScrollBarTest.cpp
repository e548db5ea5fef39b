#include "PaneFixture.h"
#include "engine/DatabaseFiles.h"
#include "engine/OXEntry.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Clock.h"
#include "sample/SampleDatabase.h"
#include "ui/OXThermoDialogBase.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

// More than a bar of 16-bit positions could count one by one.
constexpr int LongList = 40'000;

/// A pane counts a long list between events after its first screen.
void WaitUntilCounted(const OXEntryCollector& collector)
{
    constexpr int PatienceMs = 10'000;
    QElapsedTimer waiting;
    waiting.start();
    while (!collector.IsCounted() && waiting.elapsed() < PatienceMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(collector.IsCounted());
}

TEST(ScrollBar, EveryRowOfALongListHasAThumbPositionOfItsOwn)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, LongList));
    for (const auto& [descending, grouped] : {std::pair(false, false), {true, false}, {true, true}}) {
        PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, descending);
        view.pane->SetGroupByCategory(grouped);
        OXScrollBar& bar = view.pane->VerticalScrollBar();
        const OXEntryCollector& collector = view.pane->Collector();
        WaitUntilCounted(collector);
        ASSERT_GE(collector.Count(), LongList);
        EXPECT_EQ(bar.maximum(), collector.Count() - 1);

        bar.setSliderDown(true);
        for (const int position : {0, 1, 32'767, 32'768, 32'769, LongList - 1, bar.maximum()}) {
            bar.setSliderPosition(position);
            const std::optional<OXKey> top = view.pane->TopKey();
            ASSERT_TRUE(top);
            EXPECT_EQ(bar.KeyToPosition(*top), position)
                << position << (descending ? " descending" : "") << (grouped ? " grouped" : "");
            EXPECT_EQ(bar.PositionToKey(position), top) << position;
        }
        bar.setSliderDown(false);
        EXPECT_TRUE(view.pane->HasRowsAbove());
        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_FALSE(view.pane->HasRowsAbove()) << (grouped ? "grouped" : "");
        EXPECT_EQ(bar.value(), bar.KeyToPosition(*view.pane->TopKey()));
    }
}

TEST(ScrollBar, ALongListShowsItsFirstScreenBeforeItIsCountedAndItsBarBecomesExactAMomentLater)
{
    // More rows than are counted before the first screen.
    constexpr int Entries = 20'000;
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, Entries));
    // A file with a history: a quarter of its entries are gone, and their ids are not used again.
    Transaction deleting(database.Sql());
    for (EntryId id = 4; id <= Entries; id += 4)
        ASSERT_OK(ReadEntry(database, id).DeleteEntry());
    ASSERT_OK(deleting.Commit());

    {
        // Read from its start, the list is counted only as far as the thumb points.
        PaneFixture ascending(database, ViewType::GlobalList, CollectorKind::AllByModification, false);
        OXScrollBar& ascendingBar = ascending.pane->VerticalScrollBar();
        ascendingBar.setSliderDown(true);
        ascendingBar.setSliderPosition(ascendingBar.maximum() / 2);
        EXPECT_TRUE(ascending.pane->HasRowsAbove());
        EXPECT_TRUE(ascending.pane->HasRowsBelow());
        ascendingBar.setSliderDown(false);
        EXPECT_FALSE(ascending.pane->Collector().IsCounted());
    }

    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, true);
    const OXEntryCollector& collector = view.pane->Collector();
    OXScrollBar& bar = view.pane->VerticalScrollBar();
    EXPECT_FALSE(collector.IsCounted());
    EXPECT_FALSE(view.Page().empty());
    EXPECT_EQ(bar.value(), 0);
    const int guessed = bar.maximum();
    // The thumb dragged to either end of the trough shows that end of the list at once, without a count.
    bar.setSliderDown(true);
    bar.setSliderPosition(bar.maximum());
    EXPECT_FALSE(view.pane->HasRowsBelow());
    bar.setSliderPosition(bar.minimum());
    EXPECT_FALSE(view.pane->HasRowsAbove());
    // Dragged to the middle of the list, read from its end, it goes there at once, still without a count.
    bar.setSliderPosition(bar.maximum() / 2);
    const std::optional<OXKey> middle = view.pane->TopKey();
    EXPECT_TRUE(view.pane->HasRowsAbove());
    EXPECT_TRUE(view.pane->HasRowsBelow());
    bar.setSliderDown(false);
    EXPECT_FALSE(collector.IsCounted());
    EXPECT_EQ(view.pane->TopKey(), middle) << "the thumb does not jump back on release";

    WaitUntilCounted(collector);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(collector.Count() - 1 - collector.IndexOfKey(*middle), guessed / 2, collector.Count() / 50);
    EXPECT_EQ(bar.maximum(), collector.Count() - 1);
    // Until then the bar's range is an estimate of the list's own rows, not the largest id.
    EXPECT_NEAR(guessed, bar.maximum(), bar.maximum() / 20);
    EXPECT_EQ(bar.value(), bar.KeyToPosition(*middle));
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_FALSE(view.pane->HasRowsBelow());
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST(ScrollBar, AThumbMovedWhileNotHeldStaysWhereItWasPutInAListNotYetCounted)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, 20'000));
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, true);
    OXScrollBar& bar = view.pane->VerticalScrollBar();
    // Jumps of a seventh of the bar, as a program moves the thumb: each shows other rows, and the thumb stays put.
    for (int jump = 0; jump < 7; ++jump) {
        const std::optional<OXKey> before = view.pane->TopKey();
        const int position = (bar.value() + bar.maximum() / 7 + 1) % bar.maximum();
        bar.setSliderPosition(position);
        EXPECT_NE(view.pane->TopKey(), before) << jump;
        EXPECT_EQ(bar.value(), position) << jump;
    }
    EXPECT_FALSE(view.pane->Collector().IsCounted());
}

TEST(ScrollBar, AScreenOfAGroupThatFewEntriesHaveIsNotCountedWithinTheCallAndFillsInAsTheCountGoesOn)
{
    // Notes, one in two hundred in the first category by name: its rows are spread over the whole index.
    constexpr int Notes = 4000;
    TestDatabase database;
    const WhoCatBitSet rare = AddWhoCat(database, {SharedCategories, "Aster"}).AsSet();
    const WhoCatBitSet common = AddWhoCat(database, {SharedCategories, "Birch"}).AsSet();
    // A minute apart: a step of the count of everything ends with the whole of a minute.
    Clock::Set(Clock::Now());
    const auto release = qScopeGuard(&Clock::Release);
    {
        Transaction adding(database.Sql());
        for (int number = 0; number < Notes; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            OXEntry entry(database);
            entry.InitNew(EntryType::Note);
            entry.Record().text = QString("note %1").arg(number);
            entry.Record().categories = number % 200 == 0 ? rare : common;
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, false);
    view.pane->CreateCollector();
    // Steps of a few rows, and a window that may leave out sixteen steps' rows, as the program's does.
    view.pane->Collector().SetCountingStep(16);
    view.pane->Collector().SetMostRowsLeftOut(16 * 16);
    view.pane->SetGroupByCategory(true);
    const auto shown = [&] {
        std::vector<OXKey> keys;
        for (const OXEntryLoc& item : view.pane->Rows().front().items) {
            if (item.key)
                keys.push_back(*item.key);
        }
        return keys;
    };
    EXPECT_FALSE(view.pane->Collector().IsCounted()) << "the screen was counted within the call";
    const std::vector<OXKey> first = shown();
    EXPECT_TRUE(view.pane->VerticalScrollBar().isEnabled()) << "a list not told in full stands for one that fits";

    WaitUntilCounted(view.pane->Collector());
    QCoreApplication::processEvents();
    const OXEntryCollector& collector = view.pane->Collector();
    const std::vector<OXKey> counted = shown();
    EXPECT_EQ(counted, collector.Rows(OXKey::Lowest(), std::ssize(counted)));
    EXPECT_GT(counted.size(), first.size()) << "the screen did not fill in";
    EXPECT_TRUE(std::equal(first.begin(), first.end(), counted.begin())) << "a row shown before its place";
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(collector.GroupName(counted.front()), "Aster");
}

TEST(ScrollBar, EveryRowOfAListNotYetCountedIsSelectedBetweenEventsAndWholeForWhateverReadsTheSelection)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, 20'000));
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, false);
    // Steps of a few rows, so that the count takes many slices.
    const auto readAnew = [&] {
        view.pane->CreateCollector();
        view.pane->Collector().SetCountingStep(16);
        view.pane->RefreshWindow();
        Selection().Clear();
        ASSERT_FALSE(view.pane->Collector().IsCounted());
    };

    // A command at once, as Delete pressed just after: it acts on every row, not on those walked so far.
    readAnew();
    view.pane->SelectAll();
    EXPECT_FALSE(view.pane->Collector().IsCounted()) << "the list was counted within the call";
    const std::vector<EntryId> ids = Selection().Ids();
    ASSERT_TRUE(view.pane->Collector().IsCounted());
    const int rows = view.pane->Collector().Count();
    EXPECT_EQ(std::ssize(ids), rows);

    // Left alone, the selection grows between events to every row.
    readAnew();
    view.pane->SelectAll();
    {
        const OXSelectionMgr::AsItStands growing(Selection());
        QElapsedTimer waiting;
        waiting.start();
        while (Selection().Count() < rows && waiting.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_EQ(Selection().Count(), rows);
    }

    // A click that selects one row ends a walk that has not reached the end.
    readAnew();
    view.pane->SelectAll();
    view.ClickItem(0);
    WaitUntilCounted(view.pane->Collector());
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(Selection().Count(), 1);

    // A Ctrl+click that leaves one row out of them leaves every other row selected.
    readAnew();
    view.pane->SelectAll();
    ASSERT_FALSE(view.pane->Collector().IsCounted());
    view.ClickItem(0, Qt::ControlModifier);
    EXPECT_EQ(Selection().Count(), rows - 1);
    EXPECT_FALSE(Selection().Contains(view.pane->ItemAt({0, 0})->entry.id));
}

TEST(ScrollBar, ALongListIsNotCountedWhileALongWorkLetsEventsInAndIsCountedAfterIt)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, LongList));
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification, true);
    const OXEntryCollector& collector = view.pane->Collector();
    ASSERT_FALSE(collector.IsCounted());
    // Longer than the pane's wait for its first paint and many turns of counting.
    constexpr int WorkMs = 300;
    QElapsedTimer working;
    working.start();
    while (working.elapsed() < WorkMs)
        OXThermoDialogBase::HandleEventsDuringWork();
    EXPECT_FALSE(collector.IsCounted());
    WaitUntilCounted(collector);
}

} // namespace

namespace {

/// Addresses with names in the order of their numbers, written in one transaction.
void AddNumberedAddresses(TestDatabase& database, int count)
{
    Transaction adding(database.Sql());
    for (int number = 0; number < count; ++number) {
        OXEntry entry(database);
        entry.InitNew(EntryType::Address);
        entry.Record().address.lastName = QString("Name %1").arg(100'000 + number);
        ASSERT_OK(entry.WriteImported());
    }
    ASSERT_OK(adding.Commit());
}

TEST(ScrollBar, SelectingEveryRowEndsWhileTheListKeepsChangingAndTakesTheRowsThatMovedBehindTheWalk)
{
    TestDatabase database;
    AddNumberedAddresses(database, 20'000);
    PaneFixture view(database, ViewType::AddressList, CollectorKind::AddressesByName);
    const OXEntryCollector& collector = view.pane->Collector();
    WaitUntilCounted(collector);
    const int rows = collector.Count();
    Selection().Clear();
    view.pane->SelectAll();

    // Between every two turns of events the list's last address is renamed to its front, as another user's save
    // might: a walk that began again at each change would never end, and one that only went on from its place would
    // miss the addresses moved behind it.
    const OXSelectionMgr::AsItStands growing(Selection());
    QElapsedTimer waiting;
    waiting.start();
    int renamed = 0;
    while (Selection().IsGrowing() && waiting.elapsed() < 30'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::optional<OXKey> last = collector.Last();
        ASSERT_TRUE(last);
        EditEntry(database, last->id,
                  [&](EntryRecord& record) { record.address.lastName = QString("Moved %1").arg(100'000 - renamed); });
        ++renamed;
    }
    EXPECT_FALSE(Selection().IsGrowing()) << renamed << " renamed";
    EXPECT_EQ(Selection().Count(), rows) << renamed << " renamed";
    EXPECT_GT(renamed, 1) << "the walk ended before the list changed";
}

TEST(ScrollBar, ACommandAfterSelectAllEndsWhileAnotherProgramKeepsSaving)
{
    TestDatabase database;
    ASSERT_OK(FillSampleDatabase(database, 20'000));
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification);
    const OXEntryCollector& collector = view.pane->Collector();
    WaitUntilCounted(collector);
    const int rows = collector.Count();
    Selection().Clear();
    view.pane->SelectAll();

    // Another program saves an entry again and again until the command has its selection, for half a minute at most.
    std::atomic<bool> done = false;
    std::atomic<bool> gaveUp = false;
    std::atomic<int> saves = 0;
    std::thread other([&] {
        SqlConnection sql;
        if (sql.Open(database.Path() + DatabaseFiles::MainExtension) != Result::Ok)
            return;
        QElapsedTimer running;
        running.start();
        while (!done) {
            if (running.elapsed() > 30'000) {
                gaveUp = true;
                return;
            }
            if (sql.Execute(
                    "UPDATE entries SET modified_ms = modified_ms + 1 WHERE id = (SELECT min(id) FROM entries)") ==
                Result::Ok)
                ++saves;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // A command at once, as Delete pressed just after Select All: it waits for every row, and only for them.
    const std::vector<EntryId> ids = Selection().Ids();
    done = true;
    other.join();
    EXPECT_FALSE(gaveUp) << "the command waited for as long as the other program saved";
    EXPECT_EQ(std::ssize(ids), rows) << saves << " saves";
}

TEST(ScrollBar, SelectingEveryRowOfAGroupedListTakesTheRowsThatARenamedGroupMovedBehindTheWalk)
{
    // Addresses in two categories by turns, grouped: after the walk's first slice, in the first group, another user
    // renames the second so that it comes first. No entry changes; the list is read anew and its rows move.
    TestDatabase database;
    const OXWhoCatItem aster = AddWhoCat(database, {SharedCategories, "Aster"});
    const OXWhoCatItem birch = AddWhoCat(database, {SharedCategories, "Birch"});
    {
        Transaction adding(database.Sql());
        for (int number = 0; number < 60'000; ++number) {
            OXEntry entry(database);
            entry.InitNew(EntryType::Address);
            entry.Record().address.lastName = QString("Name %1").arg(100'000 + number);
            entry.Record().categories = (number % 2 ? aster : birch).AsSet();
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    PaneFixture view(database, ViewType::AddressList, CollectorKind::AddressesByName);
    view.pane->SetGroupByCategory(true);
    const OXEntryCollector& collector = view.pane->Collector();
    WaitUntilCounted(collector);
    const int rows = collector.Count();
    Selection().Clear();
    view.pane->SelectAll();

    const OXSelectionMgr::AsItStands growing(Selection());
    QElapsedTimer waiting;
    waiting.start();
    while (Selection().Count() == 0 && waiting.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    ASSERT_LT(Selection().Count(), rows / 2) << "the walk is past the first group";
    WhoCatEditRecord record = database.WhoCat().ReadItem(birch);
    record.name = "Acorn";
    ASSERT_OK(database.WhoCat().ModifyItem(birch, record));
    while (Selection().IsGrowing() && waiting.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(Selection().IsGrowing());
    EXPECT_EQ(Selection().Count(), rows);
}

TEST(ScrollBar, TheTroughsEndShowsTheEndOfANarrowedListWithoutCountingItWithinTheCall)
{
    // A word search whose entries all came first: the index's last rows hold none of them, and a window read back
    // from the end leaves out more rows than it may.
    Clock::Set(Clock::Now());
    const auto release = qScopeGuard(&Clock::Release);
    TestDatabase database;
    {
        Transaction adding(database.Sql());
        for (int number = 0; number < 20'000; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            OXEntry entry(database);
            entry.InitNew(EntryType::Note);
            entry.Record().text = QString("note %1 %2").arg(number).arg(number < 1'000 ? "kelvin" : "plain");
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    PaneFixture view(database, ViewType::GlobalList, CollectorKind::AllByModification);
    ASSERT_TRUE(view.Query().Search().words.SetText("kelvin", true));
    view.pane->CreateCollector();
    view.pane->Collector().SetCountingStep(16);
    view.pane->Collector().SetMostRowsLeftOut(16 * 16);
    const OXEntryCollector& collector = view.pane->Collector();
    view.pane->RefreshWindow();
    ASSERT_FALSE(collector.IsCounted());
    OXScrollBar& bar = view.pane->VerticalScrollBar();
    for (const int end : {bar.maximum(), bar.minimum()}) {
        view.pane->ScrollToPosition(end);
        EXPECT_FALSE(collector.IsCounted()) << "the list was counted within the call";
    }
    view.pane->ScrollToPosition(bar.maximum());
    WaitUntilCounted(collector);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.pane->TopKey(), collector.Last()) << "the trough's end is the list's last row";
}

} // namespace
