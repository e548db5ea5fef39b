/*
 * Exercises what happens to a five-day series when one of its days is deleted, moved, finished or
 * split off. Most tests add a series, act through OXEntry, and then use Days to read back which
 * days of March are left. The test listener stands in for the user and supplies the scope of a
 * deletion.
 */
#include "engine/sql/SqlConnection.h"
#include "support/TestDatabase.h"

using testing::ElementsAre;

namespace {

/// A daily series from the 9th to the 13th of March, at ten.
class SeriesTest : public testing::Test {
protected:
    static constexpr PackedDateTime March(int day) { return {2026, 3, day, 600}; }

    EntryId Add(EntryType type) { return AddSeries(db, type, "Daily", {}, March(9), March(13)); }

    // The entry is read again for each day, and a failed read ends the loop. An empty result can
    // therefore mean a deleted entry or one without days in March.
    std::vector<int> Days(EntryId id)
    {
        std::vector<int> days;
        OXEntry entry(db);
        for (int day = 1; day <= 31 && entry.ReadById(id) == Result::Ok; ++day) {
            if (entry.IsOccurrence(March(day)))
                days.push_back(day);
        }
        return days;
    }

    TestDatabase db;
};

} // namespace

TEST_F(SeriesTest, DeleteFollowsTheChosenScope)
{
    using enum SeriesScope::Extent;
    const struct {
        std::optional<SeriesScope> scope;
        Result result;
        std::vector<int> left;
    } cases[] = {
        {SeriesScope{Occurrence, March(11)}, Result::Ok, {9, 10, 12, 13}},
        {SeriesScope{FromDay, March(11)}, Result::Ok, {9, 10}},
        {SeriesScope{FromDay, March(9)}, Result::Ok, {}},
        {SeriesScope{Series}, Result::Ok, {}},
        {SeriesScope{FromDay, March(20)}, Result::NotFound, {9, 10, 11, 12, 13}},
        {std::nullopt, Result::Cancelled, {9, 10, 11, 12, 13}},
    };
    // Each case gets a fresh series. Deleting from the 9th, its first day, leaves no day and must
    // remove the entry itself, while a day outside the series gives NotFound and changes nothing.
    for (const auto& [scope, result, left] : cases) {
        const EntryId id = Add(EntryType::Schedule);
        db.listener.scope = scope;
        EntryBatch batch;
        EXPECT_EQ(ReadEntry(db, id, ReadMode::ForChange).DeleteEntry(batch), result);
        EXPECT_EQ(Days(id), left);
        EXPECT_EQ(EntryExists(db, id), !left.empty());
    }
}

TEST_F(SeriesTest, DeletingAllSelectedAsksOnceAndProposesTheViewsDay)
{
    db.listener.scope = SeriesScope{SeriesScope::Extent::AllSelected};
    db.listener.viewDate = March(12);
    EntryBatch batch{.useViewDate = true};
    // Both entries share one batch, which carries the first answer over to the second. The
    // listener notes the day proposed with each question, so a single element proves a single
    // question.
    for (const EntryId id : {Add(EntryType::Schedule), Add(EntryType::Task)}) {
        ASSERT_OK(ReadEntry(db, id).DeleteEntry(batch));
        EXPECT_FALSE(EntryExists(db, id));
    }
    EXPECT_THAT(db.listener.scopeQuestions, ElementsAre(March(12)));
}

TEST_F(SeriesTest, MovingAnOccurrenceExceptsItsSourceDayForGood)
{
    const EntryId series = Add(EntryType::Schedule);
    OXEntry copy = ReadEntry(db, series, ReadMode::ForChange);
    copy.MakeOccurrenceCopy(March(10));
    copy.Record().MoveToDay(March(12));
    // The lock taken on the series stays with the copy until Write, which has to change both
    // entries.
    EXPECT_TRUE(db.EntryAccess(series));
    ASSERT_OK(copy.Write());

    EXPECT_FALSE(db.EntryAccess(series));
    EXPECT_EQ(ReadEntry(db, copy.Id()).Record().entryDate, March(12));
    EXPECT_THAT(Days(copy.Id()), ElementsAre(12));
    EXPECT_THAT(copy.GetLinkedIds(), ElementsAre(series));
    // Extending the range must not bring the 10th back. The 12th remains a day of the series
    // although the moved copy now lies there too.
    EditEntry(db, series, [](EntryRecord& record) { record.rangeEnd = March(14); });
    EXPECT_THAT(Days(series), ElementsAre(9, 11, 12, 13, 14));
}

TEST_F(SeriesTest, ASplitThatFailsHalfWayLeavesNoTrace)
{
    const EntryId series = Add(EntryType::Schedule);
    const qint64 stamp = db.ChangeStamp();
    // The trigger rejects the stored exception and so makes the split fail. Without a rollback the
    // copy could remain beside a series that still has the 10th, showing that day twice.
    ASSERT_OK(db.Sql().ExecuteScript(
        "CREATE TEMP TRIGGER fail BEFORE INSERT ON series_exceptions BEGIN SELECT RAISE(ABORT, ''); END"));
    OXEntry copy = ReadEntry(db, series, ReadMode::ForChange);
    copy.MakeOccurrenceCopy(March(10));
    EXPECT_NE(copy.Write(), Result::Ok);
    EXPECT_EQ(db.ChangeStamp(), stamp);

    ASSERT_OK(db.Sql().ExecuteScript("DROP TRIGGER fail"));
    // The same object is written again, so a failed Write must leave it fit for another try.
    ASSERT_OK(copy.Write());
    EXPECT_THAT(Days(series), ElementsAre(9, 11, 12, 13));
}

TEST_F(SeriesTest, FinishingTakesTheOldestPendingDay)
{
    const EntryId task = Add(EntryType::Task);
    OXEntry done = ReadEntry(db, task, ReadMode::ForChange);
    ASSERT_OK(done.FinishTask());
    // After FinishTask the object stands for the finished copy of the 9th, with an id of its own,
    // while the series goes on from the 10th.
    EXPECT_TRUE(ReadEntry(db, done.Id()).Record().finished);
    EXPECT_THAT(Days(done.Id()), ElementsAre(9));
    EXPECT_FALSE(ReadEntry(db, task).Record().finished);
    EXPECT_EQ(ReadEntry(db, task).StartDate(), March(10));

    const EntryId note = Add(EntryType::Note);
    ASSERT_OK(ReadEntry(db, note).FinishTask());
    EXPECT_THAT(Days(note), ElementsAre(10, 11, 12, 13));
}

TEST_F(SeriesTest, AMultiDayEventKeepsItsLengthWhenMovedOrCopied)
{
    const EntryId id =
        AddEntry(db, EntryType::Schedule, "Fair", [](EntryRecord& record) { record.SetMultiDay(March(3), March(5)); });
    // Setting the first day alone moves the whole event: the 3rd to the 5th becomes the 10th to
    // the 12th.
    EditEntry(db, id, [](EntryRecord& record) { record.entryDate = March(10); });
    OXEntry copy = ReadEntry(db, id);
    copy.PrepareMove(March(20));
    ASSERT_OK(copy.Write());

    EXPECT_THAT(Days(id), ElementsAre(10, 11, 12));
    EXPECT_THAT(Days(copy.Id()), ElementsAre(20, 21, 22));
    // A shared series number would tie the copy to the event it was made from.
    EXPECT_NE(copy.Record().seriesNumber, ReadEntry(db, id).Record().seriesNumber);
}
