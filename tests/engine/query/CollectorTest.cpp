#include "engine/query/ListedSeries.h"
#include "engine/query/Listing.h"
#include "engine/query/QuerySchema.h"
#include "engine/record/EntryTraits.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "os/Clock.h"
#include "sample/SampleDatabase.h"
#include "support/TestUsers.h"

#include <random>

/// A key as its fields, so that a list that differs shows where.
void PrintTo(const OXKey& key, std::ostream* out)
{
    *out << "{" << key.group << " \"" << key.text.toStdString() << "\" " << key.number << " " << key.date.Raw() << " "
         << key.tieBreak << " #" << key.id << "}";
}

namespace {

using enum CollectorKind;

constexpr RecurrencePattern Daily{.kind = RecurrenceKind::Daily, .weekdaySet = RecurrencePattern::AllWeekdays};
constexpr RecurrencePattern Mondays{.kind = RecurrenceKind::Weekly, .weekdaySet = 0b10};

constexpr PackedDateTime March(int day, int minute = NoTime)
{
    return {2024, 3, day, minute};
}

class Collector : public testing::Test {
protected:
    Collector() { Clock::Set(March(13, Noon)); }

    EntryId Add(EntryType type, const QString& text, PackedDateTime date, const RecordEdit& edit = {})
    {
        return AddEntry(db, type, text, [&](EntryRecord& record) {
            record.entryDate = date;
            if (edit)
                edit(record);
        });
    }

    std::string OnDay(CollectorKind kind, PackedDateTime day)
    {
        OXEntryCollector collector(kind, query);
        collector.SetDate(day);
        return Listing(collector);
    }

    TestDatabase db;
    KVViewQuery query{db};
    const PackedDateTime undated = PackedDateTime().WithMinute(NoTime);
};

TEST_F(Collector, EachKindTakesItsEntriesInItsOrder)
{
    const auto person = [&](const QString& text, QString last, QString company, QString zip, QString phone) {
        Add(EntryType::Address, text, text == "zed" ? March(2) : undated, [&](EntryRecord& record) {
            record.address.lastName = last;
            record.address.company = company;
            record.address.work.zip = zip;
            record.address.phones[1].SetNumber(phone, "206");
        });
    };
    person("zed", "zed", "Acme", "30", "555-0100 x7");
    person("firm", "", "Mill", "10", "");
    person("bo", "Bo", "", "20", "555-0099");
    Add(EntryType::Task, "late", March(20), [](EntryRecord& record) { record.priority = 10; });
    Add(EntryType::Task, "soon", March(14), [](EntryRecord& record) { record.priority = 30; });
    Add(EntryType::Task, "someday", undated);
    Add(EntryType::Task, "done", March(30), [](EntryRecord& record) {
        record.finished = true;
        record.finishedOn = March(1);
    });
    Add(EntryType::Note, "second", undated, [](EntryRecord& record) { record.title = "b"; });
    Add(EntryType::Note, "first", March(3), [](EntryRecord& record) { record.title = "A"; });
    Add(EntryType::PhoneCall, "in", March(5, 600), [](EntryRecord& record) { record.incoming = true; });
    Add(EntryType::PhoneCall, "out", March(5, 500));
    Add(EntryType::Expense, "paid", March(6), [](EntryRecord& record) { record.submitted = true; });
    Add(EntryType::Expense, "open", March(7));
    Add(EntryType::Schedule, "untimed", March(5));
    Add(EntryType::Schedule, "timed", March(5, 1439));

    const std::pair<CollectorKind, const char*> cases[] = {
        {Dated, "done zed first out in timed untimed paid open soon late"},
        {Schedule, "timed untimed"},
        {TimedSchedule, "timed"},
        {WorkRecord, "done out in paid open"},
        {TasksAndCalls, "done out in"},
        {IncomingCalls, "in"},
        {OutgoingCalls, "out"},
        {SubmittedExpenses, "paid"},
        {UnsubmittedExpenses, "open"},
        {TasksByDate, "someday soon late"},
        {TasksByPriority, "late soon someday"},
        {FinishedTasks, "done"},
        {NotesByPosition, "second first"},
        {NotesByTitle, "first second"},
        {NotesByFollowUp, "second first"},
        {AddressesByName, "bo firm zed"},
        {AddressesByCompany, "zed bo firm"},
        {AddressesByWorkZip, "firm bo zed"},
        {AddressesByFollowUp, "firm bo zed"},
        {AddressesByPhone, "bo zed"},
        {AddressesByExtension, "zed"},
    };
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(Listing(query, kind), expected) << static_cast<int>(kind);

    const OXEntryCollector byName(AddressesByName, query);
    EXPECT_EQ(byName.IndexOfKey(OXKey::BeforeText("MILL")), 1);
    EXPECT_FALSE(byName.SeekKey(OXKey::BeforeText("zz")));
}

TEST_F(Collector, AListByNamePatchedAgainAndAgainReadsAsANewOneAndItsKeysOutliveIt)
{
    // Long names, and more of them than the list keeps in one block of texts; each round renames a quarter.
    constexpr int Addresses = 400;
    constexpr int Rounds = 8;
    const auto name = [](int address, int round) {
        return QString("Surname %1 of round %2, with a tail that fills the blocks").arg(address).arg(round);
    };
    std::vector<EntryId> ids;
    for (int address = 0; address < Addresses; ++address) {
        ids.push_back(Add(EntryType::Address, "someone", undated,
                          [&](EntryRecord& record) { record.address.lastName = name(address, 0); }));
    }
    auto collector = std::make_unique<OXEntryCollector>(AddressesByName, query);
    ASSERT_EQ(collector->Count(), Addresses);
    for (int round = 1; round <= Rounds; ++round) {
        for (int address = round % 4; address < Addresses; address += 4)
            EditEntry(db, ids[address], [&](EntryRecord& record) { record.address.lastName = name(address, round); });
        const OXEntryCollector fresh(AddressesByName, query);
        ASSERT_EQ(collector->AllRows(), fresh.AllRows()) << round;
        ASSERT_EQ(collector->KeyAtIndex(Addresses / 2), fresh.KeyAtIndex(Addresses / 2)) << round;
    }

    const std::vector<OXKey> rows = collector->AllRows();
    QStringList texts;
    for (const OXKey& row : rows)
        texts << QString(row.text.constData(), row.text.size());
    collector.reset();
    const OXEntryCollector other(AddressesByName, query);
    ASSERT_EQ(other.Count(), Addresses);
    for (std::size_t row = 0; row < rows.size(); ++row)
        ASSERT_EQ(rows[row].text, texts[static_cast<qsizetype>(row)]) << row;
}

TEST_F(Collector, ToDoCarriesOverdueEntriesForwardUpToToday)
{
    Add(EntryType::Task, "someday", undated);
    Add(EntryType::Note, "plain", undated);
    Add(EntryType::Note, "follow", March(1));
    Add(EntryType::Schedule, "past", March(2));
    Add(EntryType::Schedule, "untimed", March(13));
    Add(EntryType::Schedule, "timed", March(13, Noon));
    Add(EntryType::Task, "urgent", March(13), [](EntryRecord& record) { record.priority = 0; });
    const EntryId chore = AddSeries(db, EntryType::Task, "chore", Daily, March(10));

    EXPECT_EQ(OnDay(ToDo, March(13)), "someday follow chore@3/10 untimed chore@3/13 urgent");
    EXPECT_EQ(OnDay(ToDo, March(14)), "chore@3/14");

    ASSERT_OK(ReadEntry(db, chore).RemoveOccurrence(March(10)));
    EXPECT_EQ(Listing(query, TasksByDate), "someday chore@3/11 urgent");

    OXEntryCollector tomorrow(ToDo, query);
    tomorrow.SetDate(March(14));
    EXPECT_EQ(tomorrow.Count(), 1);
    Clock::Set(March(14, 0));
    EXPECT_EQ(Listing(tomorrow), "someday follow chore@3/11 urgent chore@3/14");
}

TEST_F(Collector, AFewEntriesFoundByWordsListAsTheyWouldAmongAllEntries)
{
    // So many others that the few found ones are read by their ids.
    constexpr int Others = 100;
    Transaction others(db.Sql());
    for (int number = 0; number < Others; ++number)
        Add(EntryType::Note, "other", undated);
    ASSERT_OK(others.Commit());
    Add(EntryType::Task, "plan someday", undated);
    Add(EntryType::Note, "plan follow", March(1));
    Add(EntryType::Schedule, "plan timed", March(13, Noon));
    Add(EntryType::Task, "urgent", March(13));
    AddSeries(db, EntryType::Task, "plan chore", Daily, March(10));
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("plan", false));
    query.Search().words = words;

    EXPECT_EQ(OnDay(ToDo, March(13)), "plan someday plan follow plan chore@3/10 plan chore@3/13");
    EXPECT_EQ(OnDay(TimedSchedule, March(13)), "plan timed");
    EXPECT_EQ(Listing(query), "plan someday plan follow plan timed plan chore");
}

TEST_F(Collector, UpcomingBeginsWithTheNoticeAndEndsOnTheDayBefore)
{
    const auto notice = [](int count, DateUnit unit) {
        return [=](EntryRecord& record) { record.advanceNotice = {count, unit}; };
    };
    Add(EntryType::Task, "days", March(15), notice(2, DateUnit::Day));
    Add(EntryType::Schedule, "month", {2024, 4, 14, Noon}, notice(1, DateUnit::Month));
    EditEntry(db, AddSeries(db, EntryType::Schedule, "weekly", Mondays, March(4, Noon)), notice(3, DateUnit::Day));
    Add(EntryType::Schedule, "trip", March(14), [](EntryRecord& record) {
        record.SetMultiDay(March(14), March(17));
        record.advanceNotice = {1, DateUnit::Day};
    });

    EXPECT_EQ(OnDay(Upcoming, March(12)), "");
    EXPECT_EQ(OnDay(Upcoming, March(13)), "trip@3/14 days");
    EXPECT_EQ(OnDay(Upcoming, March(14)), "days month");
    EXPECT_EQ(OnDay(Upcoming, March(15)), "weekly@3/18 month");
}

TEST_F(Collector, AnEndlessListStepsThroughTheSameRowsAsItsYears)
{
    AddSeries(db, EntryType::Schedule, "a", Daily, {2023, 12, 20, Noon}, {2024, 1, 10});
    AddSeries(db, EntryType::Schedule, "b", {.kind = RecurrenceKind::YearlyDate, .day = 29, .month = 2}, March(1));
    const EntryId weekly = AddSeries(db, EntryType::Task, "c", Mondays, {2023, 12, 1, Noon}, {2025, 2, 1});
    ASSERT_OK(ReadEntry(db, weekly).RemoveOccurrence(March(11)));
    AddSchedule(db, "d", {2024, 1, 1, Noon});

    std::vector<OXKey> expected;
    OXEntryCollector year(Dated, query);
    for (int number = 2023; number <= LastYear; ++number) {
        year.SetRange({number, 1, 1}, {number, 12, 31});
        const std::vector<OXKey> rows = year.AllRows();
        EXPECT_EQ(year.Count(), std::ssize(rows));
        expected.insert(expected.end(), rows.begin(), rows.end());
    }
    ASSERT_EQ(expected.size(), 22 + 75 + 60 + 1);

    OXEntryCollector endless(Dated, query);
    for (const Grouping grouping : {Grouping::None, Grouping::ByCategory}) {
        endless.SetGrouping(grouping);
        const int group = endless.First()->group;
        for (OXKey& row : expected)
            row.group = group;
        EXPECT_EQ(endless.AllRows(), expected);
        EXPECT_THAT(endless.Rows(OXKey::Highest(), 1000, Direction::Backward),
                    testing::ElementsAreArray(expected.rbegin(), expected.rend()));
    }
    endless.SetGrouping(Grouping::None);
    EXPECT_EQ(endless.SeekKey(OXKey::StartOfDay({2031, 3, 1}))->date, PackedDateTime(2032, 2, 29, NoTime));
}

TEST_F(Collector, AListOfYearsPatchedForSeriesBesideItsDaysStepsAsANewOne)
{
    // The first lies before the years, where the list reads series ahead, so a change to it moves no row.
    const EntryId before = AddSeries(db, EntryType::Schedule, "before", Mondays, {2022, 6, 6, Noon}, {2022, 8, 1});
    AddSeries(db, EntryType::Schedule, "in", Daily, {2024, 1, 1, Noon}, {2024, 1, 10});
    AddSeries(db, EntryType::Task, "weekly", Mondays, {2024, 3, 4, Noon}, {2025, 2, 1});
    const auto fresh = [&] {
        OXEntryCollector list(Dated, query);
        list.SetRange({2023, 1, 1}, {2025, 12, 31});
        return list.AllRows();
    };
    OXEntryCollector kept(Dated, query);
    kept.SetRange({2023, 1, 1}, {2025, 12, 31});
    ASSERT_EQ(kept.AllRows().size(), 10 + 48);
    const qint64 revision = kept.Revision();

    EditEntry(db, before, [](EntryRecord& record) { record.text = "before, renamed"; });
    EXPECT_EQ(kept.AllRows(), fresh());
    EXPECT_EQ(kept.Revision(), revision);
    EditEntry(db, before, [](EntryRecord& record) { record.rangeEnd = {2023, 1, 16}; });
    EXPECT_EQ(kept.AllRows(), fresh());
    EXPECT_EQ(kept.AllRows().size(), 10 + 48 + 3);
}

TEST_F(Collector, AMonthListsTheOccurrencesThatTheEndlessListHoldsInItsDays)
{
    // Series that end before the months read, begin after them, cross either end, have no end, span several days,
    // and leave days out.
    std::mt19937 random(11);
    std::vector<EntryId> series;
    std::map<EntryId, PackedDateTime> leftOut;
    for (int number = 0; number < 40; ++number) {
        const PackedDateTime first = PackedDateTime(2022, 1, 1, Noon).AddDays(static_cast<int>(random() % 1100));
        const PackedDateTime last = first.AddDays(2 + static_cast<int>(random() % 90));
        const QString text = QString("s%1").arg(number);
        const RecurrencePattern monthly{.kind = RecurrenceKind::MonthlyDate, .day = first.Day()};
        switch (number % 4) {
        case 0:
            series.push_back(AddSeries(db, EntryType::Schedule, text, Mondays, first, last));
            break;
        case 1:
            series.push_back(AddSeries(db, EntryType::Task, text, Daily, first, last));
            leftOut[series.back()] = first.AddDays(1);
            ASSERT_OK(ReadEntry(db, series.back()).RemoveOccurrence(first.AddDays(1)));
            break;
        case 2:
            series.push_back(Add(EntryType::Schedule, text, first,
                                 [&](EntryRecord& record) { record.SetMultiDay(first, first.AddDays(number % 5)); }));
            break;
        default:
            series.push_back(AddSeries(db, EntryType::Schedule, text, monthly, first));
        }
    }

    const auto compare = [&] {
        OXEntryCollector endless(Dated, query);
        const std::vector<OXKey> all = endless.AllRows();
        // Each series leaves out its own day and no other, though their days are read together.
        std::map<EntryId, int> daysBeside;
        for (const OXKey& row : all) {
            const auto day = leftOut.find(row.id);
            if (day != leftOut.end() && std::abs(DaysBetween(row.date, day->second)) <= 1)
                daysBeside[row.id] += IsSameDay(row.date, day->second) ? 100 : 1;
        }
        for (const auto& [id, day] : leftOut)
            EXPECT_EQ(daysBeside[id], 2) << id;
        OXEntryCollector turning(Dated, query);
        for (PackedDateTime month{2021, 12, 1}; month.Year() < 2025; month = month.AddMonths(1)) {
            const DayRange days = DayRange::Of(month, month.EndOfMonth());
            std::vector<OXKey> expected;
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const OXKey& row) { return days.Contains(row.date); });
            OXEntryCollector fresh(Dated, query);
            fresh.SetRange(days.first, days.last);
            turning.SetRange(days.first, days.last);
            ASSERT_EQ(fresh.AllRows(), expected) << month.Year() << '/' << month.Month();
            ASSERT_EQ(turning.AllRows(), expected) << month.Year() << '/' << month.Month();
        }
    };
    compare();

    // A series moved into the months that a list read last is patched in, and one moved out of them is taken out.
    OXEntryCollector kept(Dated, query);
    kept.SetRange({2022, 3, 1}, {2022, 3, 31});
    const std::vector<OXKey> before = kept.AllRows();
    EditEntry(db, series[4], [](EntryRecord& record) {
        record.rangeBegin = {2022, 3, 20};
        record.rangeEnd = {2022, 3, 25};
    });
    EditEntry(db, series[8], [](EntryRecord& record) {
        record.rangeBegin = {2030, 3, 20};
        record.rangeEnd = {2030, 3, 25};
    });
    OXEntryCollector fresh(Dated, query);
    fresh.SetRange({2022, 3, 1}, {2022, 3, 31});
    EXPECT_EQ(kept.AllRows(), fresh.AllRows());
    EXPECT_NE(kept.AllRows(), before);
    compare();
}

TEST_F(Collector, SeriesOfEveryLengthListAsWhenTheTableIsTestedForTheirSpans)
{
    // Series short and long, on either side of the length that parts them, without an end, and ended years ago:
    // schedule items, which no day carries forward, and tasks and notes, which the to-do list carries to today.
    std::mt19937 random(5);
    const int lengths[] = {0, 3, 40, 300, 1455, 1465, 1475, 6000};
    for (int number = 0; number < 72; ++number) {
        const PackedDateTime first = PackedDateTime(2015, 1, 1, Noon).AddDays(static_cast<int>(random() % 4400));
        const int length = lengths[number % std::size(lengths)];
        PackedDateTime last = first.AddDays(length);
        if (number % 11 == 0)
            last = number % 2 ? NoEndDate : PackedDateTime();
        const EntryType types[] = {EntryType::Schedule, EntryType::Task, EntryType::Note};
        const EntryId id =
            AddSeries(db, types[number % 3], QString("s%1").arg(number), number % 2 ? Mondays : Daily, first, last);
        EditEntry(db, id, [&](EntryRecord& record) {
            record.priority = static_cast<int>(random() % 3) * 10;
            if (number % 5 == 0)
                record.advanceNotice = {3, DateUnit::Day};
        });
    }
    Add(EntryType::Task, "late", March(1), [](EntryRecord& record) { record.priority = 20; });
    Add(EntryType::Task, "someday", undated);

    // Turning from a day after today to today, the to-do list comes to carry what is overdue.
    const std::vector<PackedDateTime> days = {
        March(14), March(13), March(12), March(13).AddDays(500), March(13).AddDays(-800), March(13).AddDays(2000)};
    const auto read = [&] {
        std::vector<std::vector<OXKey>> lists;
        for (const CollectorKind kind : {ToDo, Upcoming, TimedSchedule, Dated}) {
            OXEntryCollector turning(kind, query);
            for (const PackedDateTime day : days) {
                OXEntryCollector fresh(kind, query);
                const PackedDateTime last = kind == Dated ? day.AddDays(30) : day;
                fresh.SetRange(day, last);
                turning.SetRange(day, last);
                lists.push_back(fresh.AllRows());
                EXPECT_EQ(turning.AllRows(), lists.back()) << static_cast<int>(kind) << ' ' << day.Raw();
            }
        }
        lists.push_back(OXEntryCollector(TasksByDate, query).AllRows());
        return lists;
    };
    // Series moved years back are patched into a list read before: a task that the to-do list carries forward, and
    // a schedule item that it leaves behind.
    OXEntryCollector kept(ToDo, query);
    kept.SetDate(March(13));
    static_cast<void>(kept.AllRows());
    for (const auto& [type, text] : {std::pair(EntryType::Task, "chore"), std::pair(EntryType::Schedule, "meeting")}) {
        const EntryId moved = AddSeries(db, type, text, Daily, March(1), March(20));
        static_cast<void>(kept.AllRows());
        EditEntry(db, moved, [](EntryRecord& record) {
            record.entryDate = {2016, 5, 2, Noon};
            record.rangeBegin = {2016, 5, 2};
            record.rangeEnd = {2016, 5, 9};
        });
    }
    OXEntryCollector fresh(ToDo, query);
    fresh.SetDate(March(13));
    EXPECT_EQ(kept.AllRows(), fresh.AllRows());
    EXPECT_THAT(Listing(kept),
                testing::AllOf(testing::HasSubstr("chore@5/2"), testing::Not(testing::HasSubstr("meeting"))));

    const std::vector<std::vector<OXKey>> indexed = read();
    EXPECT_THAT(Listing(query, TasksByDate), testing::StartsWith("someday s"));
    EXPECT_GT(indexed.front().size(), 3u);

    for (const CoveringIndex& index : {SeriesSpanIndex, LongSeriesIndex, CarriedSeriesIndex, AnnouncingSeriesIndex})
        ASSERT_OK(db.Sql().Execute(std::string("DROP INDEX ") + index.name));
    EXPECT_EQ(read(), indexed);
}

TEST(CollectorFreshness, AListNotYetCountedMovesItsRevisionForAChangeInSightAndOnlyThen)
{
    Clock::Set(March(13, Noon));
    TestDatabase db;
    std::vector<EntryId> notes;
    for (int number = 0; number < 200; ++number)
        notes.push_back(AddEntry(db, EntryType::Note, QString("note %1").arg(number, 3, 10, QChar('0'))));
    const EntryId task = AddEntry(db, EntryType::Task, "task");
    const KVViewQuery query(db);
    OXEntryCollector collector(NotesByTitle, query);
    collector.SetCountingStep(4);
    ASSERT_FALSE(collector.IsCounted());
    // As a pane shows the list's last screen, far beyond the rows counted.
    const auto lastScreen = [&] { return collector.Rows(OXKey::Highest(), 10, Direction::Backward); };
    ASSERT_EQ(lastScreen().back().id, notes[190]);

    // A pane reads its screen again where the revision moved.
    const auto revisionAfter = [&](EntryId id, const QString& text) {
        const qint64 before = collector.Revision();
        EditEntry(db, id, [&](EntryRecord& record) { record.text = text; });
        const bool moved = collector.Revision() != before;
        if (moved)
            lastScreen();
        return moved;
    };
    EXPECT_FALSE(revisionAfter(task, "another task")) << "not a note";
    EXPECT_FALSE(revisionAfter(notes[100], "note 100 again")) << "out of sight, and not yet counted";
    EXPECT_TRUE(revisionAfter(notes[195], "note 195 again")) << "in sight";
    EXPECT_TRUE(revisionAfter(notes[50], "note 999")) << "into sight";
    EXPECT_EQ(lastScreen().front().id, notes[50]);
    EXPECT_TRUE(revisionAfter(notes[1], "note 001 again")) << "among the rows counted";
    EXPECT_FALSE(collector.IsCounted());

    OXEntryCollector fresh(NotesByTitle, query);
    EXPECT_EQ(collector.AllRows(), fresh.AllRows());
}

TEST(CollectorEstimate, AfterAStepOverAWholeMinuteOfManyEntriesIsAboutTheListsSize)
{
    // Two imports an hour apart, of 640 notes each: the first step passes over the whole of the first minute.
    Clock::Set(March(13, Noon));
    TestDatabase db;
    for (int import = 0; import < 2; ++import) {
        Clock::Advance(std::chrono::hours(1));
        Transaction adding(db.Sql());
        for (int number = 0; number < 640; ++number) {
            OXEntry entry(db);
            entry.InitNew(EntryType::Note);
            entry.Record().text = QString("imported %1").arg(number);
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    KVViewQuery query(db);
    OXEntryCollector collector(AllByModification, query);
    collector.SetCountingStep(16);
    ASSERT_FALSE(collector.IsCounted());
    EXPECT_LE(collector.EstimatedCount(), 2 * 1280) << "the bar's range is many times the list";
    EXPECT_GE(collector.EstimatedCount(), 1280 / 2);
}

TEST(CollectorEstimate, OfAKindWhoseEntriesCameInOneBlockOfIdsIsAboutItsSize)
{
    // An address book imported at once into a file of notes: its ids are one block, narrower than the spacing of
    // sixteen runs over the file's ids, and lying between two of them.
    TestDatabase db;
    const auto add = [&](EntryType type, int count) {
        Transaction adding(db.Sql());
        for (int number = 0; number < count; ++number) {
            OXEntry entry(db);
            entry.InitNew(type);
            entry.Record().text = QString("entry %1").arg(number);
            entry.Record().address.lastName = QString("Name %1").arg(number);
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    };
    add(EntryType::Note, 3'260);
    add(EntryType::Address, 240);
    add(EntryType::Note, 4'500);
    const KVViewQuery query(db);
    OXEntryCollector collector(AddressesByName, query);
    collector.SetCountingStep(64);
    ASSERT_FALSE(collector.IsCounted());
    EXPECT_GE(collector.EstimatedCount(), 240 / 2) << "the bar's range is the rows counted so far";
    EXPECT_LE(collector.EstimatedCount(), 2 * 240);
}

TEST(CollectorFreshness, PatchedListsEqualNewOnesAfterAnotherLoginsWrites)
{
    TestDatabase db(DatabaseKind::Network);
    TestDatabase writer(db.Path(), "Supervisor");
    KVViewQuery query(db);
    ASSERT_TRUE(query.Search().words.SetText("red", true));
    const PackedDateTime today = DateToday().EndOfDay();
    std::vector<std::unique_ptr<OXEntryCollector>> collectors;
    for (const CollectorKind kind : {Dated, ToDo, TasksByPriority, AllByModification})
        collectors.push_back(std::make_unique<OXEntryCollector>(kind, query));
    collectors[1]->SetDate(today);

    std::mt19937 random(7);
    std::vector<EntryId> ids;
    for (int round = 0; round < 60; ++round) {
        const PackedDateTime day = today.AddDays(static_cast<int>(random() % 5) - 2);
        const QString text = random() % 3 ? "red" : "blue";
        if (round % 4 == 0) {
            ids.push_back(AddSeries(writer, EntryType::Task, text, Daily, day, day.AddDays(20)));
        } else if (round % 4 == 1) {
            ids.push_back(AddEntry(writer, EntryType::Task, text, [&](EntryRecord& task) { task.entryDate = day; }));
        } else if (round % 4 == 2) {
            EditEntry(writer, ids[random() % ids.size()], [&](EntryRecord& task) {
                task.text = text;
                task.priority = static_cast<int>(random() % 100);
            });
        } else {
            std::swap(ids[random() % ids.size()], ids.back());
            ASSERT_OK(ReadEntry(writer, ids.back()).DeleteEntry());
            ids.pop_back();
        }

        KVViewQuery freshQuery(writer);
        freshQuery.CopyCriteria(query);
        for (const auto& patched : collectors) {
            OXEntryCollector fresh(patched->Kind(), freshQuery);
            if (fresh.Kind() == ToDo)
                fresh.SetDate(today);
            ASSERT_EQ(patched->AllRows(), fresh.AllRows()) << "round " << round;
        }
    }
    EXPECT_THAT(Listing(*collectors.back()), testing::MatchesRegex("red( red)+"));
}

TEST_F(Collector, ListsOfAllEntriesReadTheSameWithOrWithoutTheirIndexes)
{
    Add(EntryType::Note, "today", undated);
    Clock::Set(March(12, Noon));
    Add(EntryType::Task, "yesterday", March(20));
    Add(EntryType::Task, "done", March(25), [](EntryRecord& record) {
        record.finished = true;
        record.finishedOn = March(2);
    });
    Clock::Set(March(13, Noon));
    Add(EntryType::Schedule, "again", March(20));
    AddSeries(db, EntryType::Task, "chore", Daily, March(19), March(21));
    Add(EntryType::Task, "someday", undated);
    Add(EntryType::Task, "soon", March(16), [](EntryRecord& record) { record.advanceNotice = {5, DateUnit::Day}; });

    struct Case {
        CollectorKind kind;
        CoveringIndex index;
        /// An index of the same name, as an earlier release made it.
        const char* earlier;
        std::string listing;
        /// Whether the list is of today, and not of all days.
        bool today = false;
        /// Whether every release has made the index, which the list then names without a look.
        bool always = false;
    };
    const Case cases[] = {
        {AllByModification, ModificationIndex, "modified, modified_ms, id, type",
         "yesterday done today again chore someday soon"},
        {Dated, DateIndex, "filing_date", "done soon chore@3/19 yesterday again chore@3/20 chore@3/21"},
        {Dated, SeriesSpanIndex, "range_end", "done soon chore@3/19 yesterday again chore@3/20 chore@3/21"},
        {Dated, LongSeriesIndex, "range_end", "done soon chore@3/19 yesterday again chore@3/20 chore@3/21"},
        {ToDo, CarriedSeriesIndex, "range_end", "someday", true},
        {Upcoming, AnnouncingSeriesIndex, "range_end", "soon", true},
        {ToDo, PendingIndex, "filing_date", "someday", true, true},
        {Upcoming, AnnouncedIndex, "filing_date", "soon", true, true},
        {TasksByDate, TypeIndex, "type", "someday soon chore@3/19 yesterday"},
        {TasksByPriority, TaskPriorityIndex, "priority", "someday soon chore@3/19 yesterday"},
        {NotesByPosition, NotePositionIndex, "note_position", "today"},
        {NotesByTitle, NameIndex, "type", "today"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index.name);
        const auto indexes = [&] {
            return db.Sql().QueryNumber("SELECT count(*) FROM sqlite_schema WHERE name = ?", QString(test.index.name));
        };
        const auto listing = [&] { return test.today ? OnDay(test.kind, DateToday()) : Listing(query, test.kind); };
        const std::string drop = std::string("DROP INDEX ") + test.index.name;
        ASSERT_TRUE(HasCoveringIndex(db.Sql(), test.index));
        EXPECT_EQ(listing(), test.listing);

        // A file of an earlier release lacks the index until it is opened again.
        if (!test.always) {
            ASSERT_OK(db.Sql().Execute(drop));
            EXPECT_EQ(listing(), test.listing);
            ASSERT_OK(db.Open(db.Path()));
            EXPECT_EQ(indexes(), 1);
            EXPECT_EQ(listing(), test.listing);
        }

        // An earlier release's index holds fewer columns, and gives way to the present one.
        ASSERT_OK(db.Sql().Execute(drop));
        ASSERT_OK(db.Sql().Execute(
            QString("CREATE INDEX %1 ON entries (%2)").arg(test.index.name, test.earlier).toStdString()));
        EXPECT_FALSE(HasCoveringIndex(db.Sql(), test.index));
        EXPECT_EQ(listing(), test.listing);
        ASSERT_OK(db.Open(db.Path()));
        EXPECT_TRUE(HasCoveringIndex(db.Sql(), test.index));
        EXPECT_EQ(indexes(), 1);
        EXPECT_EQ(listing(), test.listing);
    }
}

TEST_F(Collector, RevisionMovesOnlyForItsOwnEntriesAndKeysOutliveThem)
{
    const EntryId first = Add(EntryType::Task, "first", March(1));
    const EntryId second = Add(EntryType::Task, "second", March(1));
    const OXEntryCollector tasks(TasksByDate, query);
    const OXKey gone = *tasks.First();
    const qint64 revision = tasks.Revision();

    Add(EntryType::Note, "note", undated);
    EXPECT_EQ(tasks.Revision(), revision);
    {
        const auto held = tasks.Open();
        ASSERT_OK(ReadEntry(db, first).DeleteEntry());
        EXPECT_EQ(tasks.Count(), 2);
    }
    EXPECT_NE(tasks.Revision(), revision);
    EXPECT_FALSE(tasks.Accepts(first));
    EXPECT_EQ(tasks.SeekKey(gone)->id, second);
    EXPECT_FALSE(tasks.SeekKey(gone, Direction::Backward));
    EXPECT_FALSE(tasks.KeyAtIndex(1));

    db.Close();
    EXPECT_NE(tasks.Status(), Result::Ok);
    EXPECT_EQ(tasks.Count(), 0);
}

/// The rows as AllRows gives them must be what stepping finds in either direction, and what counting and ranking see.
void ExpectOneOrderEveryWay(const OXEntryCollector& collector)
{
    const auto held = collector.Open();
    const std::vector<OXKey> rows = collector.AllRows();
    ASSERT_TRUE(std::ranges::is_sorted(rows)) << "rows in key order";

    std::vector<OXKey> forward;
    for (auto key = collector.First(); key && forward.size() <= rows.size(); key = collector.NextEntry(*key))
        forward.push_back(*key);
    std::vector<OXKey> backward;
    for (auto key = collector.Last(); key && backward.size() <= rows.size();
         key = collector.NextEntry(*key, Direction::Backward))
        backward.insert(backward.begin(), *key);
    ASSERT_EQ(forward, rows);
    ASSERT_EQ(backward, rows);

    ASSERT_EQ(collector.Count(), static_cast<int>(rows.size()));
    for (int index = 0; index < collector.Count(); ++index) {
        ASSERT_EQ(collector.KeyAtIndex(index), rows[index]) << index;
        ASSERT_EQ(collector.IndexOfKey(rows[index]), index);
        ASSERT_EQ(collector.Rows(rows[index], 2).front(), rows[index]);
    }
    ASSERT_FALSE(collector.KeyAtIndex(collector.Count()));
}

/// Single, recurring and multi-day entries of the database's user and Bob, some private to Bob, over six weeks. Each
/// one's text is its number, and then the word if one is given.
void AddMixedEntries(TestDatabase& db, int entries, const QString& word = {})
{
    AddUser(db, "Bob");
    TestDatabase bob(db.Path(), "Bob");
    const WhoCatBitSet categories[] = {
        {}, AddWhoCat(db, {SharedCategories, "Red"}).AsSet(), AddWhoCat(db, {SharedCategories, "Blue"}).AsSet()};
    const EntryType types[] = {EntryType::Schedule, EntryType::Task,      EntryType::Note,
                               EntryType::Address,  EntryType::PhoneCall, EntryType::Expense};

    std::mt19937 random(5);
    const auto pick = [&random](int count) { return static_cast<int>(random() % count); };
    for (int number = 0; number < entries; ++number) {
        const EntryType type = types[pick(std::size(types))];
        const PackedDateTime day = March(1).AddDays(pick(40)).WithMinute(pick(3) == 0 ? NoTime : pick(MinutesPerDay));
        // A minute apart, as the list by modification counts a minute's entries in one step.
        Clock::Advance(std::chrono::minutes(1));
        const QString text = word.isEmpty() ? QString::number(number) : QString::number(number) + ' ' + word;
        const EntryId id = AddEntry(number % 3 ? db : bob, type, text, [&](EntryRecord& record) {
            record.entryDate = day;
            record.priority = pick(5);
            record.advanceNotice = {pick(3), DateUnit::Day};
            record.categories = categories[pick(3)] | categories[pick(3)];
            record.assignees = number % 2 ? WhoCatBitSet::OfUser(SupervisorUser) : WhoCatBitSet();
            record.rights.view = number % 4 ? Sharing::Everyone : Sharing::Private;
            if (type == EntryType::Task && pick(3) == 0) {
                record.finished = true;
                record.finishedOn = day;
            } else if (type == EntryType::Schedule && pick(6) == 0) {
                record.SetMultiDay(day, day.AddDays(1 + pick(4)));
            } else if (CanRecur(type) && pick(5) == 0) {
                record.recurrence =
                    RecurrenceWords::From({.kind = RecurrenceKind::Weekly, .weekdaySet = 1 + pick(127)});
                record.rangeBegin = day.StartOfDay();
                record.rangeEnd = day.AddDays(pick(60));
            }
        });
        ASSERT_NE(id, NoEntry);
    }
}

TEST(CollectorOrder, EveryListStepsCountsAndRanksAlikeHoweverItIsGroupedAndRead)
{
    Clock::Set(March(13, Noon));
    TestDatabase db(DatabaseKind::Network);
    AddMixedEntries(db, 60);

    const KVViewQuery query(db);
    const int spans[] = {1, 7, 31, 366};
    for (int kind = static_cast<int>(Dated); kind <= static_cast<int>(AddressesByExtension); ++kind) {
        for (const Grouping grouping : {Grouping::None, Grouping::ByCategory, Grouping::ByAssignee}) {
            for (const Direction reading : {Direction::Forward, Direction::Backward}) {
                for (const int days : spans) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << ", grouping " << static_cast<int>(grouping)
                                                    << ", read " << static_cast<int>(reading) << ", days " << days);
                    OXEntryCollector collector(static_cast<CollectorKind>(kind), query);
                    collector.SetGrouping(grouping, reading);
                    collector.SetShowsBusyTime(days == 7);
                    collector.SetRange(March(10), March(10).AddDays(days - 1));
                    ExpectOneOrderEveryWay(collector);
                    if (testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
    }
}

/// Every step that a pane may take from the key, in both directions, with and without the key's own row.
void ExpectSameSteps(const OXEntryCollector& collector, const OXEntryCollector& whole, const OXKey& from)
{
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
        ASSERT_EQ(collector.SeekKey(from, direction), whole.SeekKey(from, direction));
        ASSERT_EQ(collector.NextEntry(from, direction), whole.NextEntry(from, direction));
    }
}

/// Counting and ranking see only the first day of a series in a list without a range, so AllRows may hold more.
void ExpectSameCount(const OXEntryCollector& collector, const OXEntryCollector& whole)
{
    ASSERT_EQ(collector.Count(), whole.Count());
    // One place after another, as selecting every row asks them, and then each with its key's place.
    for (int index = 0; index <= whole.Count(); ++index)
        ASSERT_EQ(collector.KeyAtIndex(index), whole.KeyAtIndex(index)) << index;
    for (int index = 0; index <= whole.Count(); ++index) {
        const std::optional<OXKey> key = whole.KeyAtIndex(index);
        ASSERT_EQ(collector.KeyAtIndex(index), key) << index;
        if (key)
            ASSERT_EQ(collector.IndexOfKey(*key), index);
    }
}

/// The ways in which a list of everything is read: by itself, or grouped either way, read from either end.
struct ListShape {
    Grouping grouping;
    Direction reading;
};
constexpr ListShape ListShapes[] = {{Grouping::None, Direction::Forward},
                                    {Grouping::ByCategory, Direction::Forward},
                                    {Grouping::ByCategory, Direction::Backward},
                                    {Grouping::ByAssignee, Direction::Backward}};

/// The keys from which a pane steps around a row: the row itself, the ends of its minute, and in a grouped list the
/// same in the groups on either side, where the minute may hold no row.
std::vector<OXKey> StepsAround(const OXKey& row)
{
    std::vector<OXKey> keys;
    for (const int group : {row.group - 1, row.group, row.group + 1}) {
        for (OXKey key : {OXKey::Before(row.date), OXKey::After(row.date)}) {
            key.group = group;
            keys.push_back(key);
        }
    }
    keys.push_back(row);
    return keys;
}

/// Reads the list a screen at a time, as a pane does, and then counts it in steps; both must give what reading it
/// whole gives: every row both ways, every step around each row and from its text, the count and every position.
void ExpectSameAsReadWhole(const KVViewQuery& query, const OXEntryCollector& whole, CollectorKind kind, ListShape shape,
                           bool busyTime, int step)
{
    const std::vector<OXKey> rows = whole.AllRows();
    ASSERT_GT(std::ssize(rows), 2 * step);

    OXEntryCollector collector(kind, query);
    collector.SetGrouping(shape.grouping, shape.reading);
    collector.SetCountingStep(step);
    collector.SetShowsBusyTime(busyTime);
    ASSERT_FALSE(collector.IsCounted());
    ASSERT_EQ(collector.AllRows(), rows);
    std::vector<OXKey> backward;
    for (auto key = collector.Last(); key && backward.size() <= rows.size();
         key = collector.NextEntry(*key, Direction::Backward))
        backward.insert(backward.begin(), *key);
    ASSERT_EQ(backward, rows);
    for (const OXKey& row : rows) {
        for (const OXKey& key : StepsAround(row))
            ExpectSameSteps(collector, whole, key);
        ExpectSameSteps(collector, whole, OXKey::BeforeText(row.text));
        ExpectSameSteps(collector, whole, OXKey::BeforeText(row.text + 'a'));
    }
    for (const OXKey& key : {OXKey::BeforeText("A"), OXKey::Lowest(), OXKey::Highest()})
        ExpectSameSteps(collector, whole, key);
    ASSERT_FALSE(collector.IsCounted()) << "stepping needs no count";

    if (!collector.IsCounted()) {
        EXPECT_GE(collector.EstimatedCount(), 0);
        // A step counts its rows of the index: in a grouped list they may hold most of its keys.
        const bool complete = collector.CountOn();
        ASSERT_TRUE(shape.grouping != Grouping::None || !complete);
    }
    ExpectSameCount(collector, whole);
    ASSERT_TRUE(collector.IsCounted());
    ASSERT_EQ(collector.AllRows(), rows);
}

void ExpectSameAsReadWhole(const KVViewQuery& query, CollectorKind kind, ListShape shape, bool busyTime, int step)
{
    // A range of all days reads the list whole, as every list is read that no index gives in order.
    OXEntryCollector whole(kind, query);
    whole.SetGrouping(shape.grouping, shape.reading);
    whole.SetShowsBusyTime(busyTime);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
    ExpectSameAsReadWhole(query, whole, kind, shape, busyTime, step);
}

/// Most steps of a pane fall among rows that it read before. A list that has read none around a key reads them from
/// there, each way, with the key's own row or without.
void ExpectSameStepsFromNothing(const KVViewQuery& query, const OXEntryCollector& whole, CollectorKind kind, int step,
                                ListShape shape = {Grouping::None, Direction::Forward})
{
    for (const OXKey& row : whole.AllRows()) {
        OXKey beforeText = OXKey::BeforeText(row.text);
        beforeText.group = row.group;
        std::vector<OXKey> keys = StepsAround(row);
        keys.push_back(beforeText);
        for (const OXKey& from : keys) {
            for (const Direction direction : {Direction::Forward, Direction::Backward}) {
                for (const bool inclusive : {false, true}) {
                    OXEntryCollector fresh(kind, query);
                    fresh.SetGrouping(shape.grouping, shape.reading);
                    fresh.SetCountingStep(step);
                    const auto taken = inclusive ? fresh.SeekKey(from, direction) : fresh.NextEntry(from, direction);
                    ASSERT_EQ(taken, inclusive ? whole.SeekKey(from, direction) : whole.NextEntry(from, direction));
                }
            }
        }
    }
}

TEST(CollectorOrder, ListsReadAScreenAtATimeStepAndCountAsListsReadWhole)
{
    Clock::Set(March(13, Noon));
    TestDatabase db(DatabaseKind::Network);
    AddMixedEntries(db, 90);
    const KVViewQuery query(db);

    for (const CollectorKind kind : {AllByModification, Dated}) {
        for (const auto [grouping, reading] : ListShapes) {
            for (const bool busyTime : {false, true}) {
                for (const int step : {1, 16}) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << static_cast<int>(kind) << ", grouping " << static_cast<int>(grouping)
                                 << ", read " << static_cast<int>(reading) << (busyTime ? ", busy time" : "")
                                 << ", step " << step);
                    ExpectSameAsReadWhole(query, kind, {grouping, reading}, busyTime, step);
                    if (testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
    }
}

TEST(CollectorOrder, AListNarrowedToAFewPerCentOfTheFileReadsAScreenAtATimeAsWhenItReadsTheFoundEntriesWhole)
{
    // Every mixed entry holds the word, and the others are so many that those found are a few per cent of the file:
    // too many to look up one by one for a screen, too few for a pass over the whole table. Whole, the list reads
    // them by their ids. The beginning "1" finds so few that the list reads them by their ids in any case.
    constexpr int Found = 200;
    constexpr int Others = 3600;
    Clock::Set(March(13, Noon));
    TestDatabase db(DatabaseKind::Network);
    Transaction others(db.Sql());
    for (int number = 0; number < Others; ++number) {
        Clock::Advance(std::chrono::seconds(1));
        AddEntry(db, EntryType::Note, "other",
                 [&](EntryRecord& note) { note.entryDate = March(1).AddDays(number % 40).WithMinute(number); });
    }
    ASSERT_OK(others.Commit());
    AddMixedEntries(db, Found, "tide");
    KVViewQuery query(db);
    OXKeyPhrase words;

    ASSERT_TRUE(words.SetText("tide", false));
    query.Search().words = words;
    // A window may leave out as many rows as sixteen steps of the count, here more than the file holds.
    constexpr int Step = 250;
    for (const CollectorKind kind : {AllByModification, Dated}) {
        for (const ListShape shape : {ListShapes[0], ListShapes[1]}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(kind) << ", grouping " << static_cast<int>(shape.grouping));
            OXEntryCollector whole(kind, query);
            whole.SetGrouping(shape.grouping, shape.reading);
            whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
            const std::vector<OXKey> rows = whole.AllRows();
            ASSERT_GT(std::ssize(rows), 16);

            OXEntryCollector collector(kind, query);
            collector.SetGrouping(shape.grouping, shape.reading);
            collector.SetCountingStep(Step);
            ASSERT_FALSE(collector.IsCounted());
            EXPECT_LE(collector.EstimatedCount(), Found) << "a guess no larger than the entries found";
            ASSERT_EQ(collector.AllRows(), rows);
            // Around every third row: a step from outside the rows last read passes over many of the index.
            for (std::size_t row = 0; row < rows.size(); row += 3) {
                for (const OXKey& key : StepsAround(rows[row]))
                    ExpectSameSteps(collector, whole, key);
            }
            for (const OXKey& key : {OXKey::BeforeText("A"), OXKey::Lowest(), OXKey::Highest()})
                ExpectSameSteps(collector, whole, key);
            // A grouped window that reaches over several groups passes over the file once for each.
            if (shape.grouping == Grouping::None)
                ASSERT_FALSE(collector.IsCounted()) << "stepping needs no count";
            ExpectSameCount(collector, whole);
            ASSERT_EQ(collector.AllRows(), rows);
        }
    }

    ASSERT_TRUE(words.SetText("1", false));
    query.Search().words = words;
    OXEntryCollector whole(AllByModification, query);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
    const OXEntryCollector collector(AllByModification, query);
    EXPECT_TRUE(collector.IsCounted());
    EXPECT_EQ(collector.AllRows(), whole.AllRows());
    EXPECT_EQ(collector.Count(), whole.Count());
}

/// Addresses, notes and tasks whose keys tie, differ only in case or accents, or are empty, of two users, some
/// private, with series among the tasks.
void AddAwkwardEntriesOfOneType(TestDatabase& db)
{
    AddUser(db, "Bob");
    TestDatabase bob(db.Path(), "Bob");
    const QString names[] = {"Émile",    "emile", "EMILE", "",        "Zoë",    "zoe",    "O'Brien",
                             "Ångström", "ß",     "SS",    "Lee",     "Lee",    "lee",    "  Lee  Smith",
                             "Ünal",     "ǅemal", "İpek",  "Ο Δήμος", "Straße", "Strasse"};
    const QString companies[] = {"", "Acme", "acme", "Åcme", "", "Mill"};
    const QString zips[] = {"", "10115", "10115", "K1A 0B1", "", "75001"};
    const PackedDateTime undated = PackedDateTime().WithMinute(NoTime);
    const PackedDateTime days[] = {undated, undated, March(2), March(2), March(9)};
    int number = 0;
    for (const QString& name : names) {
        for (int copy = 0; copy < 3; ++copy, ++number) {
            OXDatabase& writer = number % 3 ? db : bob;
            const bool secret = number % 4 == 0;
            AddEntry(writer, EntryType::Address, {}, [&](EntryRecord& record) {
                record.entryDate = days[number % std::size(days)];
                record.address.lastName = copy == 1 ? QString() : name;
                record.address.firstName = copy == 1 ? name : QString();
                record.address.company = companies[number % std::size(companies)];
                record.address.work.zip = zips[number % std::size(zips)];
                record.rights.view = secret ? Sharing::Private : Sharing::Everyone;
            });
            AddEntry(writer, EntryType::Note, name + " text", [&](EntryRecord& record) {
                record.entryDate = days[(number + 1) % std::size(days)];
                record.title = copy == 1 ? QString() : name;
                record.rights.view = secret ? Sharing::Private : Sharing::Everyone;
            });
            AddEntry(writer, EntryType::Task, name, [&](EntryRecord& record) {
                record.entryDate = days[(number + 2) % std::size(days)];
                record.priority = number % 3;
                record.finished = number % 3 == 1;
                record.finishedOn = record.finished ? March(1 + number % 9) : PackedDateTime();
                record.rights.view = secret ? Sharing::Private : Sharing::Everyone;
            });
        }
    }
    AddSeries(db, EntryType::Task, "chore", Daily, March(10), March(12));
    AddSeries(db, EntryType::Task, "weekly", Mondays, March(4));
}

/// The list as a file without any of the lists' covering indexes reads it: whole, through the table, so that no index
/// that a list is read through in order serves the list it is compared with. The indexes are made again once it is
/// read, which changes no entry, so the list stays as it was read.
std::unique_ptr<OXEntryCollector> ReadWithoutIndexes(TestDatabase& db, const KVViewQuery& query, CollectorKind kind,
                                                     ListShape shape = {Grouping::None, Direction::Forward})
{
    const std::vector<std::string_view> present = PresentCoveringIndexes(db.Sql());
    EXPECT_FALSE(present.empty());
    for (const std::string_view index : present)
        EXPECT_OK(db.Sql().Execute("DROP INDEX " + std::string(index)));
    auto whole = std::make_unique<OXEntryCollector>(kind, query);
    whole->SetGrouping(shape.grouping, shape.reading);
    EXPECT_TRUE(whole->IsCounted());
    EXPECT_GE(whole->Count(), 0);
    AddCoveringIndexes(db.Sql());
    EXPECT_TRUE(HasCoveringIndex(db.Sql(), NameIndex));
    return whole;
}

TEST(CollectorOrder, ListsOfOneTypeReadAScreenAtATimeInEachOfTheirOrdersAsWhenReadWhole)
{
    Clock::Set(March(13, Noon));
    TestDatabase db(DatabaseKind::Network);
    AddAwkwardEntriesOfOneType(db);
    const KVViewQuery query(db);

    const CollectorKind kinds[] = {TasksByDate,        TasksByPriority,    FinishedTasks,   NotesByPosition,
                                   NotesByTitle,       NotesByFollowUp,    AddressesByName, AddressesByCompany,
                                   AddressesByWorkZip, AddressesByFollowUp};
    for (const CollectorKind kind : kinds) {
        for (const int step : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", step " << step);
            const auto whole = ReadWithoutIndexes(db, query, kind);
            ExpectSameAsReadWhole(query, *whole, kind, {Grouping::None, Direction::Forward}, false, step);
            ExpectSameStepsFromNothing(query, *whole, kind, step);
        }
    }

    // An index sorts a character from U+E000 on after one beyond U+FFFF, and the lists the other way round: while a
    // key holds such a character, the lists of its type read whole, those read from the index already among them.
    OXEntryCollector open(AddressesByName, query);
    open.SetCountingStep(5);
    ASSERT_FALSE(open.IsCounted());
    const EntryId beyond = AddAddress(db, QString::fromUcs4(U"\U0001F600"), "Lee");
    const EntryId outOfOrder = AddAddress(db, QString(QChar(0xFF41)), "Lee");
    EXPECT_EQ(open.AllRows(), ReadWithoutIndexes(db, query, AddressesByName)->AllRows());
    EXPECT_TRUE(open.IsCounted());
    for (const CollectorKind kind : {AddressesByName, AddressesByCompany, AddressesByWorkZip}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto whole = ReadWithoutIndexes(db, query, kind);
        const OXEntryCollector collector(kind, query);
        EXPECT_TRUE(collector.IsCounted());
        EXPECT_EQ(collector.AllRows(), whole->AllRows());
    }
    ExpectSameAsReadWhole(query, *ReadWithoutIndexes(db, query, NotesByTitle), NotesByTitle, {}, false, 5);
    ASSERT_OK(ReadEntry(db, beyond).DeleteEntry());
    ASSERT_OK(ReadEntry(db, outOfOrder).DeleteEntry());
    ExpectSameAsReadWhole(query, *ReadWithoutIndexes(db, query, AddressesByName), AddressesByName, {}, false, 5);
}

TEST(CollectorOrder, GroupedListsOfOneTypeReadAScreenAtATimeAsWhenReadWhole)
{
    Clock::Set(March(13, Noon));
    TestDatabase db(DatabaseKind::Network);
    AddMixedEntries(db, 480);
    const KVViewQuery query(db);

    // The lists of one type that a view groups, which an index gives by date or in their whole order.
    const CollectorKind kinds[] = {TasksByDate,  FinishedTasks,   NotesByFollowUp,   AddressesByFollowUp,
                                   PhoneCalls,   Expenses,        TasksByPriority,   NotesByPosition,
                                   NotesByTitle, AddressesByName, AddressesByCompany};
    for (const CollectorKind kind : kinds) {
        for (const ListShape shape : ListShapes) {
            if (shape.grouping == Grouping::None)
                continue;
            for (const int step : {1, 8}) {
                SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", grouping "
                                                << static_cast<int>(shape.grouping) << ", step " << step);
                const auto whole = ReadWithoutIndexes(db, query, kind, shape);
                ExpectSameAsReadWhole(query, *whole, kind, shape, false, step);
                // Each step from a list that has read nothing yet, its groups numbered up from 0 and down.
                const bool eachWay = shape.grouping == Grouping::ByAssignee || shape.reading == Direction::Forward;
                if (step > 1 && eachWay)
                    ExpectSameStepsFromNothing(query, *whole, kind, step, shape);
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(CollectorOrder, AGroupThatFewEntriesHaveIsCountedRatherThanPassedOverForEachScreen)
{
    constexpr int Notes = 300;
    constexpr int CountingStep = 16;
    constexpr int MostRowsLeftOut = 256;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    // First by name, and on every hundredth note; the rest in a group after it, or in none.
    const WhoCatBitSet rare = AddWhoCat(db, {SharedCategories, "Aster"}).AsSet();
    const WhoCatBitSet common = AddWhoCat(db, {SharedCategories, "Birch"}).AsSet();
    for (int number = 0; number < Notes; ++number) {
        Clock::Advance(std::chrono::minutes(1));
        AddEntry(db, EntryType::Note, QString::number(number), [&](EntryRecord& note) {
            note.categories = number % 100 == 0 ? rare : number % 2 ? common : WhoCatBitSet();
        });
    }
    const KVViewQuery query(db);
    OXEntryCollector whole(AllByModification, query);
    whole.SetGrouping(Grouping::ByCategory);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());

    for (const auto& [from, direction, counted] :
         {std::tuple(OXKey::Lowest(), Direction::Forward, true), {OXKey::Highest(), Direction::Backward, false}}) {
        OXEntryCollector collector(AllByModification, query);
        collector.SetGrouping(Grouping::ByCategory);
        collector.SetCountingStep(CountingStep);
        collector.SetMostRowsLeftOut(MostRowsLeftOut);
        ASSERT_FALSE(collector.IsCounted());
        // Reading backward, the last screen lies among the notes without a category.
        EXPECT_EQ(collector.Rows(from, 40, direction), whole.Rows(from, 40, direction));
        EXPECT_EQ(collector.IsCounted(), counted);
    }
}

TEST(CollectorOrder, AScreenWhoseWindowIsSpentCountsNothingAndFillsInAsTheCountGoesOn)
{
    // Notes a minute apart, one in a hundred in a category, one in ten found by a search: the group, or the list that
    // the search narrows, has few rows spread over the whole index.
    constexpr int Notes = 2000;
    constexpr int CountingStep = 4;
    constexpr int Screen = 20;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    const WhoCatBitSet rare = AddWhoCat(db, {SharedCategories, "Aster"}).AsSet();
    const WhoCatBitSet common = AddWhoCat(db, {SharedCategories, "Birch"}).AsSet();
    {
        Transaction adding(db.Sql());
        for (int number = 0; number < Notes; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            OXEntry entry(db);
            entry.InitNew(EntryType::Note);
            entry.Record().text = number % 10 == 0 ? "found" : "other";
            entry.Record().categories = number % 100 == 0 ? rare : common;
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    KVViewQuery searched(db);
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("found", false));
    searched.Search().words = words;
    const KVViewQuery everything(db);

    for (const auto& [query, grouping] :
         {std::pair<const KVViewQuery*, Grouping>{&everything, Grouping::ByCategory}, {&searched, Grouping::None}}) {
        SCOPED_TRACE(grouping == Grouping::None ? "searched" : "grouped");
        const auto make = [&](OXEntryCollector& collector) {
            collector.SetGrouping(grouping);
            collector.SetCountingStep(CountingStep);
            collector.SetMostRowsLeftOut(16 * CountingStep);
        };
        OXEntryCollector whole(AllByModification, *query);
        whole.SetGrouping(grouping);
        whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
        const std::vector<OXKey> first = whole.Rows(OXKey::Lowest(), Screen);
        ASSERT_EQ(std::ssize(first), Screen);
        OXEntryCollector fresh(AllByModification, *query);
        make(fresh);
        int steps = 0;
        while (!fresh.CountOn())
            ++steps;

        OXEntryCollector collector(AllByModification, *query);
        make(collector);
        const auto screenRows = [&] {
            const auto screen = collector.ForTheScreen();
            return collector.Rows(OXKey::Lowest(), Screen);
        };
        std::vector<OXKey> shown = screenRows();
        ASSERT_FALSE(collector.IsCounted()) << "the screen counted the list";
        EXPECT_LT(std::ssize(shown), Screen);
        EXPECT_TRUE(collector.AnsweredShort());
        // What the screen shows is the list's first rows, never a row out of its place, and it grows as the count
        // tells more, which moves the list's revision.
        const qint64 shortRevision = collector.Revision();
        qint64 revision = shortRevision;
        int stepsAfter = 0;
        while (!collector.CountOn()) {
            ++stepsAfter;
            if (collector.Revision() == revision)
                continue;
            revision = collector.Revision();
            const std::vector<OXKey> now = screenRows();
            EXPECT_GE(now.size(), shown.size());
            EXPECT_TRUE(std::equal(now.begin(), now.end(), first.begin())) << now.size();
            shown = now;
        }
        EXPECT_EQ(stepsAfter, steps) << "the screen's reading took a step of the count";
        EXPECT_NE(collector.Revision(), shortRevision) << "the count never told the screen more";
        EXPECT_EQ(screenRows(), first);
        EXPECT_FALSE(collector.AnsweredShort());
    }
}

TEST(CollectorOrder, AListBeingCountedOrCountedTakesInChangesOnEitherSideOfTheCount)
{
    Clock::Set(March(13, Noon));
    TestDatabase db;
    // In a grouped list some tasks have a row in each of two groups, and some are in none.
    const WhoCatBitSet red = AddWhoCat(db, {SharedCategories, "Red"}).AsSet();
    const WhoCatBitSet blue = AddWhoCat(db, {SharedCategories, "Blue"}).AsSet();
    for (int day = 1; day <= 30; ++day) {
        Clock::Advance(std::chrono::minutes(1));
        AddEntry(db, EntryType::Task, QString::number(day), [&](EntryRecord& task) {
            task.entryDate = March(day);
            task.categories = (day % 2 ? red : WhoCatBitSet()) | (day % 3 ? WhoCatBitSet() : blue);
        });
    }
    AddSeries(db, EntryType::Task, "chore", Daily, March(10), March(12));
    const KVViewQuery query(db);

    // Each time the list is counted in part, and then once more with the count complete.
    int round = 0;
    for (const bool wholeCount : {false, true}) {
        for (const auto& [kind, grouping] :
             {std::pair(AllByModification, Grouping::None), std::pair(Dated, Grouping::None),
              std::pair(AllByModification, Grouping::ByCategory), std::pair(Dated, Grouping::ByCategory),
              std::pair(TasksByDate, Grouping::None), std::pair(TasksByPriority, Grouping::None),
              std::pair(TasksByDate, Grouping::ByCategory)}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", grouping "
                                            << static_cast<int>(grouping) << (wholeCount ? ", counted" : ""));
            OXEntryCollector collector(kind, query);
            collector.SetGrouping(grouping);
            collector.SetCountingStep(4);
            ASSERT_FALSE(collector.IsCounted());
            ASSERT_FALSE(collector.CountOn());
            if (wholeCount)
                ASSERT_GT(collector.Count(), 0);
            const qint64 revision = collector.Revision();

            // One entry among those counted and one beyond them move to the other side; one of each goes.
            const std::vector<OXKey> rows = collector.AllRows();
            Clock::Set(March(14 + round++, Noon));
            EditEntry(db, rows[2].id, [](EntryRecord& task) { task.entryDate = March(29); });
            EditEntry(db, rows[rows.size() - 3].id, [](EntryRecord& task) { task.entryDate = March(2); });
            ASSERT_OK(ReadEntry(db, rows[4].id).DeleteEntry());
            ASSERT_OK(ReadEntry(db, rows[rows.size() - 5].id).DeleteEntry());
            AddEntry(db, EntryType::Task, "new", [](EntryRecord& task) { task.entryDate = March(3); });
            EXPECT_NE(collector.Revision(), revision);
            EXPECT_EQ(collector.IsCounted(), wholeCount);

            OXEntryCollector fresh(kind, query);
            fresh.SetGrouping(grouping);
            fresh.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
            EXPECT_EQ(collector.AllRows(), fresh.AllRows());
            while (!collector.CountOn()) {
            }
            ExpectSameCount(collector, fresh);
            EXPECT_EQ(collector.AllRows(), fresh.AllRows());
        }
    }
}

TEST(CollectorOrder, AListCountedForAWindowThatLeftOutManyRowsStepsOnThroughItsWindows)
{
    // The entries found are a sixth of the list by modification, all before the others: a window read back from the
    // end passes over more rows that it leaves out than it may, and the list is counted.
    Clock::Set(March(13, Noon));
    TestDatabase db;
    for (const auto& [text, notes] : {std::pair{"found", 40}, std::pair{"other", 200}}) {
        for (int number = 0; number < notes; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            AddEntry(db, EntryType::Note, text);
        }
    }
    KVViewQuery query(db);
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("found", false));
    query.Search().words = words;
    OXEntryCollector whole(AllByModification, query);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());

    OXEntryCollector collector(AllByModification, query);
    collector.SetCountingStep(1);
    collector.SetMostRowsLeftOut(16);
    ASSERT_FALSE(collector.IsCounted());
    EXPECT_EQ(collector.Last(), whole.Last());
    EXPECT_TRUE(collector.IsCounted());
    std::vector<OXKey> backward;
    for (auto key = collector.Last(); key && backward.size() <= 40;
         key = collector.NextEntry(*key, Direction::Backward))
        backward.insert(backward.begin(), *key);
    EXPECT_EQ(backward, whole.AllRows());
}

TEST(CollectorOrder, AListNotYetCountedFindsARowNearAnyFractionOfItWithoutCountingIt)
{
    Clock::Set(March(13, Noon));
    TestDatabase db;
    // More entries than the sample looks up, in a file with a history: its ids run beyond its entries.
    constexpr int Entries = 12'000;
    ASSERT_OK(FillSampleDatabase(db, Entries));
    Transaction deleting(db.Sql());
    for (EntryId id = 3; id <= Entries; id += 3)
        ASSERT_OK(ReadEntry(db, id).DeleteEntry());
    ASSERT_OK(deleting.Commit());
    const KVViewQuery query(db);

    // Ids in the order of the entries' changes, by text, and keys with series among them.
    for (const CollectorKind kind : {AllByModification, AddressesByName, TasksByDate}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind));
        OXEntryCollector collector(kind, query);
        collector.SetCountingStep(16);
        ASSERT_FALSE(collector.IsCounted());
        std::vector<std::pair<double, OXKey>> near;
        for (const double fraction : {0.0, 0.1, 0.5, 0.9, 1.0}) {
            const std::optional<OXKey> key = collector.KeyNear(fraction);
            ASSERT_TRUE(key);
            near.emplace_back(fraction, *key);
        }
        EXPECT_FALSE(collector.IsCounted());

        const int rows = collector.Count();
        ASSERT_GT(rows, 500);
        for (const auto& [fraction, key] : near) {
            EXPECT_EQ(collector.SeekKey(key), key) << "a row of the list";
            EXPECT_NEAR(collector.IndexOfKey(key), fraction * (rows - 1), rows / 50.0) << fraction;
        }
        // Counted, the row is the one at the place.
        EXPECT_EQ(collector.KeyNear(0.5), collector.KeyAtIndex(rows / 2));
    }
}

TEST(CollectorOrder, AListUnderASearchWhoseEntriesLieTogetherIsEstimatedFromTheEntriesFound)
{
    // The entries that the search finds came last, together, as an import of last week's entries would: the steps
    // over the other entries first keep none of them.
    Clock::Set(March(13, Noon));
    TestDatabase db;
    constexpr int Found = 2'000;
    {
        Transaction adding(db.Sql());
        for (int number = 0; number < 5 * Found + Found; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            OXEntry entry(db);
            entry.InitNew(EntryType::Note);
            entry.Record().text = QString("note %1 %2").arg(number).arg(number < 5 * Found ? "plain" : "kelvin");
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    KVViewQuery query(db);
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("kelvin", true));
    query.Search().words = words;
    for (const CollectorKind kind : {AllByModification, NotesByTitle}) {
        SCOPED_TRACE(static_cast<int>(kind));
        OXEntryCollector collector(kind, query);
        collector.SetCountingStep(512);
        collector.First();
        ASSERT_FALSE(collector.IsCounted());
        int least = collector.EstimatedCount();
        int most = least;
        while (!collector.CountOn()) {
            least = std::min(least, collector.EstimatedCount());
            most = std::max(most, collector.EstimatedCount());
        }
        EXPECT_EQ(collector.Count(), Found);
        EXPECT_GE(least, Found / 2) << "the bar stood for a few of the entries found";
        EXPECT_LE(most, Found * 2);
    }
}

TEST(CollectorOrder, AThumbsRowIsFoundWithoutACountWhereTheWindowsAreSpentOrTheSampleMissesTheList)
{
    Clock::Set(March(13, Noon));
    TestDatabase db;
    {
        // Notes and addresses in turn, as an import might write them: the ids sampled, every second one, are all
        // notes. Then notes a minute apart, of which a search finds one in ten.
        Transaction adding(db.Sql());
        for (int number = 0; number < 8192; ++number) {
            OXEntry entry(db);
            entry.InitNew(number % 2 == 0 ? EntryType::Note : EntryType::Address);
            entry.Record().text = QString("entry %1").arg(number);
            entry.Record().address.lastName = QString::number(10000 + number);
            ASSERT_OK(entry.WriteImported());
        }
        for (int number = 0; number < 4000; ++number) {
            Clock::Advance(std::chrono::minutes(1));
            OXEntry entry(db);
            entry.InitNew(EntryType::Note);
            entry.Record().text = number % 10 == 0 ? "found" : "other";
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }

    {
        // A window from a sampled row would leave out more rows than it may, and count the list.
        KVViewQuery query(db);
        OXKeyPhrase words;
        ASSERT_TRUE(words.SetText("found", false));
        query.Search().words = words;
        OXEntryCollector collector(AllByModification, query);
        collector.SetCountingStep(1);
        collector.SetMostRowsLeftOut(16);
        ASSERT_FALSE(collector.IsCounted());
        std::vector<OXKey> near;
        for (const double fraction : {0.3, 0.6, 0.9}) {
            const std::optional<OXKey> key = collector.KeyNear(fraction);
            ASSERT_TRUE(key) << fraction;
            near.push_back(*key);
        }
        EXPECT_FALSE(collector.IsCounted()) << "a row near a place counted the list";
        EXPECT_TRUE(std::ranges::is_sorted(near));
        for (const OXKey& key : near)
            EXPECT_EQ(collector.SeekKey(key), key) << "a row of the list";
    }
}

TEST(CollectorOrder, AThumbsRowInAListThatTheSampleMissesIsAPlaceAmongTheRowsCountedNeverTheFirstRow)
{
    Clock::Set(March(13, Noon));
    TestDatabase db;
    const WhoCatBitSet aster = AddWhoCat(db, {SharedCategories, "Aster"}).AsSet();
    const WhoCatBitSet birch = AddWhoCat(db, {SharedCategories, "Birch"}).AsSet();
    {
        // Notes and addresses in turn, as an import might write them: the ids sampled, every second one, are all
        // notes. The addresses are in two categories by turns.
        Transaction adding(db.Sql());
        for (int number = 0; number < 8192; ++number) {
            OXEntry entry(db);
            entry.InitNew(number % 2 == 0 ? EntryType::Note : EntryType::Address);
            entry.Record().text = QString("entry %1").arg(number);
            entry.Record().address.lastName = QString::number(10000 + number);
            entry.Record().categories = number % 4 == 1 ? aster : birch;
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }

    // The place among the rows counted so far, or else the last of them. Grouped, the rows counted are each group's
    // first ones: the place lies in the group at the fraction, at its row counted there or its last one counted.
    const KVViewQuery query(db);
    for (const auto& [kind, grouping] : {std::pair{AddressesByFollowUp, Grouping::None},
                                         {AddressesByName, Grouping::None},
                                         {AddressesByName, Grouping::ByCategory}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " grouped " << (grouping != Grouping::None));
        OXEntryCollector collector(kind, query);
        collector.SetGrouping(grouping);
        collector.SetCountingStep(64);
        for (int step = 0; step < 40; ++step)
            collector.CountOn();
        ASSERT_FALSE(collector.IsCounted());
        const std::optional<OXKey> middle = collector.KeyNear(0.5);
        const std::optional<OXKey> far = collector.KeyNear(0.9);
        ASSERT_TRUE(middle && far);
        EXPECT_FALSE(collector.IsCounted());
        const int rows = collector.Count();
        EXPECT_NEAR(collector.IndexOfKey(*middle), rows / 2, rows / 50);
        EXPECT_GT(collector.IndexOfKey(*far), collector.IndexOfKey(*middle));
        EXPECT_EQ(collector.SeekKey(*far), far) << "a row of the list";
        if (grouping != Grouping::None)
            EXPECT_EQ(collector.GroupName(*far), "Birch");
    }
}

TEST(CollectorOrder, AStepOfTheCountPassesOverAboutItsRowsOfTheIndexWhateverTheListsOwnConditionRefuses)
{
    // Finished tasks before the open ones in the index of the types, which the open tasks' condition refuses: a step
    // bounded only by the rows that meet it would pass over all of them at once.
    constexpr int Finished = 400;
    constexpr int Open = 8;
    constexpr int Step = 16;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    {
        Transaction adding(db.Sql());
        for (int number = 0; number < Finished + Open; ++number) {
            OXEntry entry(db);
            entry.InitNew(EntryType::Task);
            EntryRecord& record = entry.Record();
            record.text = QString("task %1").arg(number);
            const bool finished = number < Finished;
            record.entryDate = finished ? *DateAdd(March(1), -number, DateUnit::Day) : March(20 + number - Finished);
            record.finished = finished;
            if (finished)
                record.finishedOn = record.entryDate;
            ASSERT_OK(entry.WriteImported());
        }
        ASSERT_OK(adding.Commit());
    }
    const KVViewQuery query(db);
    // The finished tasks' steps pass over the open tasks uncounted, which come after them all.
    for (const auto& [kind, rows] : {std::pair{TasksByDate, Open}, std::pair{FinishedTasks, Finished}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        OXEntryCollector whole(kind, query);
        whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
        OXEntryCollector collector(kind, query);
        collector.SetCountingStep(Step);
        ASSERT_FALSE(collector.IsCounted());
        // The bar's range is about the list's size, however few of its rows the first steps met.
        EXPECT_NEAR(collector.EstimatedCount(), rows, rows / 4 + 1);
        int steps = 1;
        while (!collector.CountOn() && steps <= Finished + Open)
            ++steps;
        EXPECT_GE(steps, (Finished + Open) / Step / 2);
        EXPECT_LE(steps, 2 * (Finished + Open) / Step + 4);
        EXPECT_EQ(collector.Count(), rows);
        EXPECT_EQ(collector.AllRows(), whole.AllRows());
    }
}

TEST(CollectorOrder, ACallerThatChangesEntriesInAPassMeetsEachRowOnce)
{
    // More than the rows read around a step at a time.
    constexpr int Notes = 300;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    for (int number = 0; number < Notes; ++number) {
        Clock::Advance(std::chrono::minutes(1));
        AddEntry(db, EntryType::Note, QString::number(number));
    }
    const KVViewQuery query(db);
    OXEntryCollector collector(AllByModification, query);
    collector.SetCountingStep(4);
    ASSERT_FALSE(collector.IsCounted());

    // Each change moves the entry to the end of the list by modification, where the walk is yet to come.
    int met = 0;
    const auto held = collector.Open();
    for (auto key = collector.First(); key && met <= Notes; key = collector.NextEntry(*key)) {
        Clock::Advance(std::chrono::minutes(1));
        EditEntry(db, key->id, [](EntryRecord& note) { note.text += '.'; });
        ++met;
    }
    EXPECT_EQ(met, Notes);
}

TEST(CollectorOrder, AListThatKeepsOnlyIdsPlacesEachRowAmongThoseStillThereWithinAPass)
{
    Clock::Set(March(13, Noon));
    for (const CollectorKind kind : {AddressesByName, AllByModification}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestDatabase db(DatabaseKind::SingleUser, kind == AllByModification ? "changes" : "names");
        for (const char* name : {"Ash", "Birch", "Cedar", "Elm", "Fir", "Hazel", "Oak", "Yew"}) {
            Clock::Advance(std::chrono::minutes(1));
            AddAddress(db, {}, name);
        }
        const KVViewQuery query(db);
        const OXEntryCollector collector(kind, query);
        const auto held = collector.Open();
        const std::vector<OXKey> rows = collector.AllRows();
        ASSERT_EQ(rows.size(), 8U);
        ASSERT_OK(ReadEntry(db, rows[4].id).DeleteEntry());
        for (int row = 0; row < 8; ++row) {
            if (row == 4)
                continue;
            const int place = row < 4 ? row : row - 1;
            EXPECT_EQ(collector.IndexOfKey(rows[row]), place) << row;
            EXPECT_EQ(collector.KeyAtIndex(place), rows[row]) << row;
        }
        EXPECT_EQ(collector.Count(), 7);
        EXPECT_EQ(collector.KeyOfEntry(rows[4].id), std::nullopt);
    }
}

/// Counts the list in steps of `step` rows until it is counted, or gives up after `mostSteps`.
int StepsToCount(const OXEntryCollector& collector, int mostSteps)
{
    int steps = 1;
    while (!collector.CountOn() && steps <= mostSteps)
        ++steps;
    return steps;
}

TEST(CollectorOrder, EveryCountEndsInAboutAsManyStepsAsItsIndexHasRowsForAStep)
{
    // More refused rows before the next admitted one than a step passes over, and under a word search, whose
    // candidates SQLite tests as it passes over rows, more rows of one priority than a step.
    constexpr int Entries = 300;
    constexpr int Step = 16;
    constexpr int MostSteps = 2 * Entries / Step + 4;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    const WhoCatBitSet rare = AddWhoCat(db, {SharedCategories, "Rare"}).AsSet();
    Transaction adding(db.Sql());
    for (int number = 0; number < Entries; ++number) {
        Clock::Advance(std::chrono::minutes(1));
        AddEntry(db, EntryType::Address, "tide", [&](EntryRecord& address) {
            address.address.lastName = QString::number(1000 + number);
            address.categories = number % 100 == 50 ? rare : WhoCatBitSet();
        });
        AddEntry(db, EntryType::Task, "tide", [](EntryRecord& task) { task.priority = 2; });
    }
    ASSERT_OK(adding.Commit());

    KVViewQuery rarely(db);
    rarely.Search().categories = MemberCriterion{rare};
    KVViewQuery byWord(db);
    OXKeyPhrase words;
    ASSERT_TRUE(words.SetText("tide", false));
    byWord.Search().words = words;
    for (const auto& [query, kind] : {std::pair{&rarely, AddressesByName}, std::pair{&rarely, AddressesByFollowUp},
                                      std::pair{&byWord, TasksByPriority}, std::pair{&byWord, AddressesByName}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind));
        const auto whole = ReadWithoutIndexes(db, *query, kind);
        OXEntryCollector collector(kind, *query);
        collector.SetCountingStep(Step);
        ASSERT_FALSE(collector.IsCounted());
        EXPECT_LE(StepsToCount(collector, MostSteps), MostSteps);
        EXPECT_TRUE(collector.IsCounted());
        EXPECT_EQ(collector.AllRows(), whole->AllRows());
        EXPECT_EQ(collector.Count(), whole->Count());
    }
}

TEST(CollectorOrder, AKeyFromUE000OnIsFoundAfterAZeroCharacterToo)
{
    // GLOB ends a text at a zero character: a key that holds one before a character from U+E000 on must still
    // make the lists of its type read whole, for the index would sort it among the others otherwise.
    Clock::Set(March(13, Noon));
    TestDatabase db;
    const QString zero(QChar(0));
    for (const QString& name :
         {QString("Ash"), zero + QString::fromUcs4(U"\U0001F600"), QString("Oak"), zero + QChar(0xFF41)})
        AddAddress(db, {}, name);
    const KVViewQuery query(db);
    const auto whole = ReadWithoutIndexes(db, query, AddressesByName);
    ASSERT_EQ(whole->Count(), 4);
    const OXEntryCollector collector(AddressesByName, query);
    EXPECT_TRUE(collector.IsCounted());
    EXPECT_EQ(collector.AllRows(), whole->AllRows());
}

TEST(CollectorOrder, AListNotYetCountedFindsAnEntrysRowWithoutCountingIt)
{
    // Following an edited entry or a dragged note asks for the entry's row: a count of a large list would hold the
    // window still.
    constexpr int Notes = 100;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    const WhoCatBitSet oak = AddWhoCat(db, {SharedCategories, "Oak"}).AsSet();
    const WhoCatBitSet ash = AddWhoCat(db, {SharedCategories, "Ash"}).AsSet();
    std::vector<EntryId> ids;
    for (int number = 0; number < Notes; ++number) {
        Clock::Advance(std::chrono::minutes(1));
        ids.push_back(AddEntry(db, EntryType::Note, QString::number(number), [&](EntryRecord& note) {
            note.categories = number % 3 == 0 ? oak | ash : number % 3 == 1 ? ash : WhoCatBitSet();
        }));
    }
    const EntryId address = AddAddress(db, {}, "Elm");
    KVViewQuery query(db);
    for (const auto& [kind, grouping] : {std::pair{AllByModification, Grouping::None},
                                         {AllByModification, Grouping::ByCategory},
                                         {NotesByTitle, Grouping::None},
                                         {NotesByTitle, Grouping::ByCategory}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " grouping " << int(grouping));
        const auto whole = ReadWithoutIndexes(db, query, kind, {grouping, Direction::Forward});
        OXEntryCollector collector(kind, query);
        collector.SetGrouping(grouping);
        collector.SetCountingStep(8);
        ASSERT_FALSE(collector.IsCounted());
        for (const EntryId id : {ids[0], ids[1], ids[2], ids[50], ids[Notes - 1], address, EntryId(9999)})
            EXPECT_EQ(collector.KeyOfEntry(id), whole->KeyOfEntry(id)) << id;
        EXPECT_FALSE(collector.IsCounted());
        EXPECT_EQ(collector.Count(), whole->Count());
        EXPECT_TRUE(collector.IsCounted());
    }
}

TEST(CollectorOrder, AListThatKeepsOnlyIdsIsCountedOnlyAsFarAsThePlaceAsked)
{
    constexpr int Notes = 100;
    Clock::Set(March(13, Noon));
    TestDatabase db;
    for (int number = 0; number < Notes; ++number) {
        Clock::Advance(std::chrono::minutes(1));
        AddEntry(db, EntryType::Note, QString::number(number));
    }
    const KVViewQuery query(db);
    OXEntryCollector whole(AllByModification, query);
    whole.SetRange(PackedDateTime::Earliest(), PackedDateTime::Latest());
    OXEntryCollector collector(AllByModification, query);
    collector.SetCountingStep(8);
    ASSERT_FALSE(collector.IsCounted());
    for (const int index : {3, 40, 41, 20, 0})
        EXPECT_EQ(collector.KeyAtIndex(index), whole.KeyAtIndex(index)) << index;
    EXPECT_FALSE(collector.IsCounted());
    EXPECT_EQ(collector.KeyAtIndex(Notes), std::nullopt);
    EXPECT_TRUE(collector.IsCounted());
    EXPECT_EQ(collector.KeyAtIndex(Notes - 1), whole.KeyAtIndex(Notes - 1));
}

} // namespace
