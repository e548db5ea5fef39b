/*
 * Opens the calendar by its command and checks that the program exits with it still open.
 */
#include "controls/calendar/FloatingCalendar.h"
#include "support/app/AppTest.h"

namespace {

using CalendarCommand = AppTest;

TEST_F(CalendarCommand, OpensACalendarThatDoesNotHoldUpTheExit)
{
    Trigger(Command::Calendar);
    EXPECT_TRUE(Find<FloatingCalendar>(Frame()).isVisible());
    EXPECT_TRUE(Exit());
}

} // namespace
