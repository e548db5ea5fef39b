/*
 * Checks that changing dates in the entry dialog does not disturb what the user left alone: the
 * times of an appointment and the weeks of a biweekly series. Both tests go through a second
 * dialog that is confirmed from inside the first.
 */
#include "EntryScenario.h"

#include "support/TestDatabase.h"
#include "ui/KVPreferences.h"

namespace {

using EntryDates = EntryScenario;

} // namespace

TEST_F(EntryDates, AnAppointmentLeftOnOneDayKeepsItsTimes)
{
    const EntryId id = AddSchedule(CurrentDatabase(), "Review", March(20, 9), 90);
    OXEntryModify& dialog = Modify(id);
    // The multi-day dialog is confirmed as it stands, so the appointment stays on one day and must
    // keep its 9 am start and 90 minutes.
    Expect("Multi-day Event", {"ok"});
    Perform(dialog, {"date:3/24/2026", "multiDay"});
    EXPECT_TRUE(Find(dialog, "begin").isVisible());
    EXPECT_EQ(dialog.focusWidget()->objectName(), "begin");
    const EntryRecord stored = Stored(Save(dialog));
    EXPECT_EQ(stored.entryDate, March(24, 9));
    EXPECT_EQ(stored.duration, DurationWord::OfMinutes(90));
}

TEST_F(EntryDates, ABiWeeklySeriesKeepsItsWeeksWhenItsStartMoves)
{
    const PackedDateTime start(2026, 3, 16, 10 * MinutesPerHour);
    // The parity comes from the week of the start, so Friday 3/20 of that same week is the first
    // day and not 3/27.
    const int parity = DateWeekParity(start, Preferences().GetFirstDayOfWeek());
    const EntryId id = AddSeries(CurrentDatabase(), EntryType::Schedule, "Report",
                                 {.kind = RecurrenceKind::BiWeekly, .weekdaySet = 1 << 5, .weekParity = parity}, start);
    const auto firstDay = [&] { return Stored(id).Rule(CurrentDatabase().Calendar()).First(); };
    ASSERT_EQ(firstDay(), QDate(2026, 3, 20));

    // The first round confirms the pattern untouched, and the second moves the start from Monday
    // to Tuesday of the same week. Neither may shift the series to the other week.
    for (const QString& step : {"ok", "startDate:3/17/2026"}) {
        SCOPED_TRACE(step.toStdString());
        Expect("Modifying Recurring Entry", {"all", "ok"});
        OXEntryModify& dialog = Modify(id);
        Expect("Recurring Information", {step, "ok"});
        Perform(dialog, {"recurrence"});
        Save(dialog);
        EXPECT_EQ(firstDay(), QDate(2026, 3, 20));
    }
}
