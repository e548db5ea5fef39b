/*
 * Tests when the alarms of entries are due. Each test stores entries with an alarm minute, moves
 * the Clock where time matters, and then compares the next alarm time, asked of KVAlarmFile or
 * heard by the database's listener, with a day given by Ring. Edits go through the database and
 * not through the alarm file, so the tests also show that the two stay in step.
 */
#include "engine/alarms/KVAlarmFile.h"
#include "os/Clock.h"
#include "support/TestDatabase.h"

namespace {

class AlarmTest : public testing::Test {
protected:
    static constexpr int AlarmMinute = 9 * 60 + 45;
    // NextCheck gives this latest possible time when no alarm is waiting.
    static constexpr PackedDateTime Never = PackedDateTime::Latest();
    static PackedDateTime Ring(int daysAhead) { return TestNow.AddDays(daysAhead).WithMinute(AlarmMinute); }

    EntryId WithAlarm(EntryId id, int minute = AlarmMinute)
    {
        EditEntry(db, id, [&](EntryRecord& record) { record.alarmMinute = minute; });
        return id;
    }

    // Changes the entry but neither its day nor its alarm minute, so a snooze or a clearing must
    // survive it.
    void Reword(EntryId id)
    {
        EditEntry(db, id, [](EntryRecord& record) { record.text += "!"; });
    }

    TestDatabase db;
    KVAlarmFile alarms{db};
};

} // namespace

TEST_F(AlarmTest, SnoozeAndClearOutlastEditsAndReopening)
{
    const EntryId id = WithAlarm(AddSchedule(db, "Dentist\nBring the card", TestNow.WithMinute(600)));
    EXPECT_EQ(db.listener.alarmTimes.back(), Ring(0));
    const AlarmRecord alarm = alarms.ReadNextDue().value();
    EXPECT_EQ(alarm.text, "Dentist");
    EXPECT_EQ(alarm.entryDateTime, TestNow.WithMinute(600));

    Clock::Set(Ring(0));
    ASSERT_OK(alarms.Snooze(id, 5));
    Reword(id);
    ASSERT_OK(db.Open(db.Path()));
    // 9:45 and the five minutes of the snooze make 9:50, announced anew by the reopening.
    EXPECT_EQ(db.listener.alarmTimes.back(), TestNow.WithMinute(AlarmMinute + 5));

    ASSERT_OK(alarms.ClearAlarm(id));
    Reword(id);
    EXPECT_EQ(alarms.NextCheck(), Never);
    // Another day makes the cleared alarm due again.
    EditEntry(db, id, [](EntryRecord& record) { record.MoveToDay(Ring(2)); });
    EXPECT_EQ(alarms.NextCheck(), Ring(2));
}

TEST_F(AlarmTest, ASeriesRingsForEachDayThatItStillHas)
{
    const EntryId id = WithAlarm(AddSeries(db, EntryType::Schedule, "Stand-up", {}, TestNow.AddDays(-30)));
    // The series began 30 days ago, but the days gone by are not made up for.
    EXPECT_EQ(alarms.NextCheck(), Ring(0));
    Clock::Set(Ring(0));
    ASSERT_OK(alarms.ClearAlarm(id));
    EXPECT_EQ(alarms.NextCheck(), Ring(1));

    ASSERT_OK(ReadEntry(db, id).RemoveOccurrence(Ring(1)));
    EXPECT_EQ(alarms.NextCheck(), Ring(2)) << "and not again for today";

    // It is now 10:15 on day 9, and the alarm of day 2 is still waiting. Clearing it passes over
    // days 3 to 8.
    Clock::Set(Ring(9).WithMinute(AlarmMinute + 30));
    ASSERT_OK(alarms.ClearAlarm(id));
    EXPECT_EQ(alarms.NextCheck(), Ring(9)) << "after a week away, only this morning's is left to show";

    // With `true` the alarm ends for the whole series: a longer range does not bring it back, but
    // a new alarm minute does.
    ASSERT_OK(alarms.ClearAlarm(id, true));
    EditEntry(db, id, [](EntryRecord& record) { record.rangeEnd = Ring(99); });
    EXPECT_EQ(alarms.NextCheck(), Never);
    WithAlarm(id, 12 * 60);
    EXPECT_EQ(alarms.NextCheck(), Ring(9).WithMinute(12 * 60));
}

TEST_F(AlarmTest, FinishedDeletedAndPastEntriesDoNotRing)
{
    const auto addTask = [&](int daysAhead) {
        return WithAlarm(
            AddEntry(db, EntryType::Task, "Task", [&](EntryRecord& record) { record.MoveToDay(Ring(daysAhead)); }));
    };
    addTask(-1);
    const EntryId finished = addTask(1);
    const EntryId deleted = addTask(2);
    EXPECT_EQ(alarms.NextCheck(), Ring(1));
    ASSERT_OK(ReadEntry(db, finished).FinishTask());
    EXPECT_EQ(alarms.NextCheck(), Ring(2));
    ASSERT_OK(ReadEntry(db, deleted).DeleteEntry());
    EXPECT_EQ(alarms.ReadNextDue(), std::nullopt);
}
