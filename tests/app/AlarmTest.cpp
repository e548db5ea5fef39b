#include "app/alarms/AlarmProgram.h"
#include "os/Clock.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"

#include <QLocalServer>
#include <QLocalSocket>

using namespace std::chrono_literals;

namespace {

constexpr char AlarmTitle[] = "Kelvane Organizer Alarm";

class AlarmTest : public AppTest {
protected:
    /// The alarm is due ten minutes before the appointment.
    static EntryId AddAlarm(const QString& text, PackedDateTime due)
    {
        const EntryId id = AddSchedule(Database(), text, due.WithMinute(due.Minute() + 10));
        EditEntry(Database(), id, [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });
        return id;
    }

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
    PassTime(59min);

    script.ExpectDialog(AlarmTitle, [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "headline"), "Alarm at 10:10 am.");
        EXPECT_EQ(TextOf(dialog, "user"), " ");
        SavePicture(dialog, "alarm");
        EXPECT_FALSE(Exit());
        Click(dialog, "snooze");
        Click(dialog, "ok");
    });
    PassTime(1min);
    ASSERT_TRUE(script.IsFinished());

    Restart();
    PassTime(4min);
    ExpectAlarm("Dentist", "clear");
    PassTime(1min);
    ASSERT_TRUE(script.IsFinished());
    PassTime(30min);
}

TEST_F(AlarmTest, AnUnansweredAlarmSnoozesItself)
{
    Preferences().SetAutoSnoozeInterval(1);
    AddAlarm("Dentist", inAnHour);
    script.ExpectDialog(AlarmTitle, [this](QDialog& dialog) {
        int ticks = 0;
        for (; dialog.isVisible() && ticks < 200; ++ticks)
            App().Timer().Tick();
        EXPECT_THAT(ticks, testing::AllOf(testing::Gt(110), testing::Le(120)));
    });
    PassTime(1h);
    ExpectAlarm("Dentist", "clear");
    PassTime(5min);
}

TEST_F(AlarmTest, OneMissedByADayIsClearedSilentlyWhateverWasAnsweredBefore)
{
    AddAlarm("Snoozed", inAnHour);
    ExpectAlarm("Snoozed", "snooze");
    PassTime(1h);
    AddAlarm("Stale", TestNow.WithMinute(Noon));
    AddAlarm("Last night", TestNow.WithMinute(23 * MinutesPerHour));

    Clock::Set(TestNow.AddDays(1).WithMinute(Noon));
    ExpectAlarm("Last night", "clear");
    for (int tick = 0; tick < 4; ++tick)
        PassTime(500ms);
    EXPECT_FALSE(KVAlarmFile(Database()).ReadNextDue());
}

TEST_F(AlarmTest, TellsAListeningAlarmProgram)
{
    QLocalServer program;
    ASSERT_TRUE(program.listen(AlarmProgramSocketPath()));
    AddAlarm("Dentist", inAnHour);

    ASSERT_TRUE(program.waitForNewConnection(5000));
    QLocalSocket* socket = program.nextPendingConnection();
    socket->waitForReadyRead();
    EXPECT_EQ(socket->readAll().toHex(' '), "d0 0b 00 00 00 00 0a 00 0b 00 02 00 7e 00 00 00 00 00 00 00");
}

} // namespace
