/*
 * Takes alarms from the stored record to the dialog that rings, with the clock moved by the tests.
 * A test stores an appointment with an alarm, scripts the dialog it expects and then lets time
 * pass, so that the dialog opens and is answered inside PassTime. The script therefore has to be
 * filled before the time moves, and IsFinished tells afterwards whether what was scripted came.
 * What an answer left behind is read from KVAlarmFile, where no next due record means that nothing
 * is waiting to ring.
 */
#include "app/alarms/AlarmProgram.h"
#include "engine/sql/SqlConnection.h"
#include "os/Clock.h"
#include "shell/EntryDialogList.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"

#include <QLocalServer>
#include <QLocalSocket>

using namespace std::chrono_literals;

namespace {

constexpr char AlarmTitle[] = "Kelvane Organizer Alarm";
// The timer ticks twice a second, so passing 500 ms gives it a single tick.
constexpr int TicksPerMinute = 120;

class AlarmTest : public AppTest {
protected:
    /// The alarm is due ten minutes before the appointment.
    static EntryId AddAlarm(const QString& text, PackedDateTime due)
    {
        // Minutes count from midnight, so due should leave ten minutes before the day ends: 23:00
        // is minute 1380 and its appointment 1390.
        const EntryId id = AddSchedule(CurrentDatabase(), text, due.WithMinute(due.Minute() + 10));
        EditEntry(CurrentDatabase(), id, [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });
        return id;
    }

    // Only queues the answer; the choice is marked and confirmed with OK once the alarm rings.
    void ExpectAlarm(const QString& text, const QString& choice)
    {
        script.ExpectDialog(AlarmTitle, [text, choice](QDialog& dialog) {
            EXPECT_THAT(TextOf(dialog, "text").toStdString(), testing::HasSubstr(text.toStdString()));
            Click(dialog, choice);
            Click(dialog, "ok");
        });
    }

    const PackedDateTime inAnHour = TestNow.WithMinute(TestNow.Minute() + MinutesPerHour);
};

TEST_F(AlarmTest, SurvivesARestartAndRingsAgainAfterSnoozing)
{
    AddAlarm("Dentist", inAnHour);
    Restart();
    // One minute short of the alarm, with no dialog scripted yet: the restart must not make it
    // ring early.
    PassTime(59min);

    script.ExpectDialog(AlarmTitle, [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "headline"), "Alarm at 10:10 am.");
        EXPECT_EQ(TextOf(dialog, "user"), " ");
        SavePicture(dialog, "alarm");
        // The program refuses to exit while the alarm waits for an answer.
        EXPECT_FALSE(Exit());
        Click(dialog, "snooze");
        Click(dialog, "ok");
    });
    PassTime(1min);
    ASSERT_TRUE(script.IsFinished());

    Restart();
    // The snooze lasts five minutes and outlives the restart: four pass in silence, and the fifth
    // rings.
    PassTime(4min);
    ExpectAlarm("Dentist", "clear");
    PassTime(1min);
    ASSERT_TRUE(script.IsFinished());
    PassTime(30min);
}

TEST_F(AlarmTest, AnUnansweredAlarmSnoozesItself)
{
    // Out of the box, after the snooze interval.
    EXPECT_EQ(Preferences().GetAutoSnoozeInterval(), Preferences().GetAlarmSnoozeInterval());
    // Five hours are more ticks than a 16-bit count holds.
    for (const int minutes : {1, 5 * MinutesPerHour}) {
        SCOPED_TRACE(minutes);
        Preferences().SetAutoSnoozeInterval(minutes);
        const EntryId id = AddAlarm("Dentist", DateToday().WithMinute(DateToday().Minute() + 10));
        script.ExpectDialog(AlarmTitle, [this, minutes](QDialog& dialog) {
            // The bound of twice the interval ends the loop if the dialog never closes itself. For
            // one minute, due is 120 and 111 to 120 ticks are accepted; for five hours it is
            // 36000, beyond the 32767 of a signed 16-bit count.
            const int due = minutes * TicksPerMinute;
            int ticks = 0;
            for (; dialog.isVisible() && ticks < 2 * due; ++ticks)
                App().Timer().Tick();
            EXPECT_THAT(ticks, testing::AllOf(testing::Gt(due - 10), testing::Le(due)));
        });
        PassTime(10min);
        ASSERT_TRUE(script.IsFinished());
        ExpectAlarm("Dentist", "clear");
        // The alarm is back within five minutes even where the dialog waited five hours, so the
        // length of the snooze does not follow the auto-snooze interval.
        PassTime(5min);
        ASSERT_TRUE(script.IsFinished());
        ASSERT_OK(ReadEntry(CurrentDatabase(), id, ReadMode::ForChange).DeleteEntry());
    }
}

TEST_F(AlarmTest, WithAutoSnoozingOffAnUnansweredAlarmWaitsForTheUser)
{
    // Zero turns auto-snoozing off; the dialog must then outlast twice the ordinary snooze
    // interval.
    Preferences().SetAutoSnoozeInterval(0);
    AddAlarm("Dentist", inAnHour);
    script.ExpectDialog(AlarmTitle, [this](QDialog& dialog) {
        for (int tick = 0; tick < 2 * Preferences().GetAlarmSnoozeInterval() * TicksPerMinute; ++tick)
            App().Timer().Tick();
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "ok");
    });
    PassTime(1h);
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(AlarmTest, OneMissedByADayIsClearedSilentlyWhateverWasAnsweredBefore)
{
    AddAlarm("Snoozed", inAnHour);
    ExpectAlarm("Snoozed", "snooze");
    PassTime(1h);
    AddAlarm("Stale", TestNow.WithMinute(Noon));
    AddAlarm("Last night", TestNow.WithMinute(23 * MinutesPerHour));

    // At noon the next day "Stale" is exactly 24 hours late and goes without a dialog, while "Last
    // night" is 13 hours late and still rings. The earlier snooze answer must not be applied to
    // either.
    Clock::Set(TestNow.AddDays(1).WithMinute(Noon));
    ExpectAlarm("Last night", "clear");
    for (int tick = 0; tick < 4; ++tick)
        PassTime(500ms);
    EXPECT_FALSE(KVAlarmFile(CurrentDatabase()).ReadNextDue());
}

TEST_F(AlarmTest, ARecurringAlarmOnADayThatItsSeriesLacksIsPassedOver)
{
    const PackedDateTime tomorrow = TestNow.AddDays(1);
    const EntryId series = AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", {}, tomorrow.WithMinute(Noon));
    EditEntry(CurrentDatabase(), series, [](EntryRecord& record) { record.alarmMinute = Noon - 10; });
    // Left behind for today, before the series begins.
    ASSERT_OK(CurrentDatabase().Sql().Execute("UPDATE alarms SET due = ?, day = ? WHERE entry = ?", TestNow,
                                              TestNow.StartOfDay(), series));
    // The row was changed directly by SQL, so the running alarms have to be told to look at the
    // table again.
    App().Alarms().Reschedule();

    PassTime(500ms);
    const std::optional<AlarmRecord> next = KVAlarmFile(CurrentDatabase()).ReadNextDue();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->due, tomorrow.WithMinute(Noon - 10));
}

TEST_F(AlarmTest, ARecurringAlarmIsDisabledOnlyWhenTheUserConfirms)
{
    constexpr int AlarmMinute = Noon - 10;
    const RecurrencePattern everyDay{.weekdaySet = RecurrencePattern::AllWeekdays};
    const EntryId series =
        AddSeries(CurrentDatabase(), EntryType::Schedule, "Stand-up", everyDay, TestNow.WithMinute(Noon));
    EditEntry(CurrentDatabase(), series, [](EntryRecord& record) { record.alarmMinute = AlarmMinute; });
    // OK in the alarm dialog raises the question, so the message is scripted after the dialog;
    // both are answered within one tick.
    const auto disable = [this](Answer answer) {
        script.ExpectDialog(AlarmTitle, [](QDialog& dialog) {
            ASSERT_TRUE(Find(dialog, "disable").isVisible());
            Click(dialog, "disable");
            Click(dialog, "ok");
        });
        script.ExpectMessage("Are you sure you want to disable all future occurrences?", answer);
        PassTime(500ms);
        ASSERT_TRUE(script.IsFinished());
    };

    Clock::Set(TestNow.WithMinute(AlarmMinute));
    disable(Answer::No);
    const std::optional<AlarmRecord> next = KVAlarmFile(CurrentDatabase()).ReadNextDue();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->due, TestNow.AddDays(1).WithMinute(AlarmMinute));

    Clock::Set(next->due);
    disable(Answer::Yes);
    EXPECT_FALSE(KVAlarmFile(CurrentDatabase()).ReadNextDue());
}

TEST_F(AlarmTest, ViewClearsTheAlarmAndOpensItsEntry)
{
    const EntryId id = AddAlarm("Dentist", inAnHour);
    Frame().showMinimized();
    // View closes the alarm by itself, so no OK follows.
    script.ExpectDialog(AlarmTitle, [](QDialog& dialog) { Click(dialog, "view"); });
    PassTime(1h);
    ASSERT_TRUE(script.IsFinished());
    Settle();

    EXPECT_FALSE(Frame().isMinimized());
    const std::vector<EntryDialog*> dialogs = EntryDialogs().All();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs.front()->EditedEntry(), id);
    EXPECT_FALSE(KVAlarmFile(CurrentDatabase()).ReadNextDue());
}

TEST_F(AlarmTest, TellsAListeningAlarmProgram)
{
    QLocalServer program;
    ASSERT_TRUE(program.listen(AlarmProgramSocketPath()));
    // Takes the next connection and returns its bytes as hex. One already pending is taken without
    // waiting; if none comes within five seconds, the empty array makes the comparison fail
    // instead of a null socket being read.
    const auto told = [&program] {
        if (!program.hasPendingConnections())
            EXPECT_TRUE(program.waitForNewConnection(5000));
        QLocalSocket* socket = program.nextPendingConnection();
        if (!socket)
            return QByteArray();
        if (socket->bytesAvailable() == 0)
            socket->waitForReadyRead();
        return socket->readAll().toHex(' ');
    };
    const EntryId id = AddAlarm("Dentist", inAnHour);
    EXPECT_EQ(told(), "d0 0b 00 00 00 00 0a 00 0b 00 02 00 7e 00 00 00 00 00 00 00");

    // With the last alarm gone, it hears that none is due.
    ASSERT_OK(ReadEntry(CurrentDatabase(), id, ReadMode::ForChange).DeleteEntry());
    PassTime(500ms);
    EXPECT_EQ(told(), "d1 0b");
}

} // namespace
