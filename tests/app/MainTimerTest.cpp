/*
 * Drives the program's periodic tick by hand and checks what depends on it: views that follow the
 * date past midnight, and alarms that come due. The tests move the clock with PassTime or
 * Clock::Set and then read the view dates or have the script answer a dialog. A dialog must be
 * announced to the script before the tick that opens it, because it is answered while that call is
 * still running.
 */
#include "os/Clock.h"
#include "support/app/AppTest.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr char AlarmTitle[] = "Kelvane Organizer Alarm";

class MainTimerTest : public AppTest {
protected:
    /// For a minute from now.
    static void AddAlarm()
    {
        const PackedDateTime due = DateToday().WithMinute(DateToday().Minute() + 1);
        EditEntry(CurrentDatabase(), AddSchedule(CurrentDatabase(), "Dentist", due),
                  [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });
    }
};

TEST_F(MainTimerTest, AtMidnightEveryViewMovesToTheNewDayOnce)
{
    View& daily = OpenView(ViewType::DailyPlanner);
    View& monthly = OpenView(ViewType::MonthlyPlanner);
    // A week back is neither today nor tomorrow, so a move made too early would show in the check
    // before midnight.
    daily.ShowDate(TestNow.AddDays(-7));
    Clock::Set(TestNow.WithMinute(MinutesPerDay - 1));
    PassTime(500ms);
    EXPECT_TRUE(IsSameDay(daily.ViewDate(), TestNow.AddDays(-7)));

    PassTime(1min);
    const PackedDateTime tomorrow = TestNow.AddDays(1);
    EXPECT_TRUE(IsSameDay(daily.ViewDate(), tomorrow));
    EXPECT_TRUE(IsSameDay(monthly.ViewDate(), tomorrow));

    // Later ticks of the same day leave a view where the user puts it.
    daily.ShowDate(TestNow);
    PassTime(500ms);
    EXPECT_TRUE(IsSameDay(daily.ViewDate(), TestNow));
}

TEST_F(MainTimerTest, ATestsProgramTicksOnlyWhenTheTestTicksIt)
{
    View& daily = OpenView(ViewType::DailyPlanner);
    Clock::Set(TestNow.AddDays(1));
    // Long enough for several ticks of a real timer, which would land wherever the machine's load puts them.
    QTest::qWait(3 * MainTimer::Interval.count());
    EXPECT_TRUE(IsSameDay(daily.ViewDate(), TestNow));
    // No time passes here; the tick alone brings the view to the date that the clock already had.
    PassTime(0ms);
    EXPECT_TRUE(IsSameDay(daily.ViewDate(), TestNow.AddDays(1)));
}

TEST_F(MainTimerTest, AnAlarmWaitsWhileAMouseButtonIsHeld)
{
    const PackedDateTime due = TestNow.WithMinute(TestNow.Minute() + 1);
    EditEntry(CurrentDatabase(), AddSchedule(CurrentDatabase(), "Dentist", due),
              [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });
    const QPoint middle = Frame().rect().center();
    QTest::mousePress(&Frame(), Qt::LeftButton, {}, middle);
    PassTime(1min);
    PassTime(500ms);

    // Announced only after the two held ticks, so an alarm that rang during the press would have
    // met no expectation.
    script.ExpectDialog(AlarmTitle, [](QDialog& dialog) { Click(dialog, "ok"); });
    QTest::mouseRelease(&Frame(), Qt::LeftButton, {}, middle);
    PassTime(500ms);
}

TEST_F(MainTimerTest, AnAlarmRingsWhileTheUserHasYetToChooseAView)
{
    AddAlarm();
    ASSERT_TRUE(Exit());
    wantsViewChooser = true;
    script.ExpectDialog("Please Select A View", [this](QDialog& chooser) {
        // Announced from inside the chooser's handler, so the alarm has to open on top of the
        // chooser, before the click on "daily" closes it.
        script.ExpectDialog(AlarmTitle, [](QDialog& alarm) { Click(alarm, "ok"); });
        PassTime(1min);
        Click(chooser, "daily");
    });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(script.IsFinished());
}

} // namespace
