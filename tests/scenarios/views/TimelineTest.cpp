/*
 * Scenarios that drive the timeline view with scroll bar, commands and keys and check which
 * entries come into sight. Each test fills the database before opening the view, then moves step
 * by step from the position the previous step left, so the order matters. Entries without a date
 * stay out of the list.
 */
#include "PlannerScenario.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/timeline/OXTimelineView.h"

namespace {

using testing::ElementsAre;

using Timeline = PlannerScenario;

TEST_F(Timeline, OpensAtTodayAndMovesByDays)
{
    const EntryId past = AddSchedule(CurrentDatabase(), "Kick-off", At(10, 0, -40));
    const EntryId soon = AddDue(EntryType::Task, "Report", 3);
    const EntryId later = AddSchedule(CurrentDatabase(), "Fair", At(10, 0, 100));
    AddEntry(CurrentDatabase(), EntryType::Note, "No date");
    auto& view = Open<OXTimelineView>(ViewType::Timeline);
    OXScrollBar& bar = view.Pane().VerticalScrollBar();
    EXPECT_THAT(InSight(view.Pane()), ElementsAre(soon, later));
    EXPECT_EQ(view.ViewDate(), Day(3));
    SavePicture(Frame(), "timeline");

    // Nothing lies at this position, so the view goes on to the next entry and the bar follows to
    // 100.
    bar.setSliderPosition(50);
    EXPECT_THAT(InSight(view.Pane()), ElementsAre(later));
    EXPECT_EQ(bar.value(), 100);
    // A week before day 100 is the empty day 93, so the focus falls back to day 3.
    Trigger(Command::WeekBack);
    EXPECT_EQ(view.Pane().FocusEntryId(), soon);
    Trigger(Command::MonthBack);
    EXPECT_EQ(bar.value(), 0);

    const EntryId today = AddSchedule(CurrentDatabase(), "Lunch", At(12));
    Settle();
    EXPECT_THAT(InSight(view.Pane()), ElementsAre(past, today, soon, later));
    Trigger(Command::Today);
    EXPECT_EQ(view.Pane().FocusEntryId(), today);
}

TEST_F(Timeline, EndTwiceReachesTheLastDayOfAnEndlessSeries)
{
    // Without an end the series has no last day, hence the latest date there is.
    AddSeries(CurrentDatabase(), EntryType::Schedule, "Walk", {.weekdaySet = RecurrencePattern::AllWeekdays}, At(7));
    const auto& view = Open<OXTimelineView>(ViewType::Timeline);
    Press(Qt::Key_End);
    Press(Qt::Key_End);
    EXPECT_EQ(view.ViewDate(), PackedDateTime::Latest());
    Press(Qt::Key_Home);
    Press(Qt::Key_Home);
    EXPECT_EQ(view.ViewDate(), Day(0));
}

} // namespace
