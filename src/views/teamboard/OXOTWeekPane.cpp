/*
 * Fills the grid's boxes with consecutive days, box 0 being the board's grid start, and draws how
 * many of the attendees are busy in each slice. The pane keeps no dates itself: it reads grid
 * start, day offset and schedule from the board, and scrolling or pressing a header goes back
 * through the board's SetGridStart, which gathers the busy time anew and redraws. The horizontal
 * bar counts days from today, and DayAtPosition and SetUpColumnBar translate between its positions
 * and dates.
 */
#include "views/teamboard/OXOTWeekPane.h"

#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "ui/Theme.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/teamboard/OXOpentimeView.h"

namespace {

constexpr int ColumnCharacters = 12;
constexpr int MinBarWidth = 2;

// The scroll bar spans a year from today.
constexpr int TodayPosition = 1;
constexpr int LastPosition = 365;

// Position 1 is today, so position 8 is a week from now and 365 is 364 days ahead. SetUpColumnBar
// does the reverse and must change along with it.
PackedDateTime DayAtPosition(int position)
{
    return DateToday().AddDays(position - TodayPosition);
}

/// The more of the attendees are busy, the wider the bar.
int BusyShare(int width, int busy, int attendees)
{
    // With a width of 80, 3 busy out of 8 give 30. One out of 100 would round down to 0 and is
    // raised to 2, so that it stays visible. Testing busy first also avoids a division by zero
    // when there are no attendees and no counts.
    return busy > 0 ? std::max(width * busy / attendees, MinBarWidth) : 0;
}

} // namespace

OXOTWeekPane::OXOTWeekPane(OXOpentimeView& view, QWidget* parent)
    : OXOpentimePane(view, Id, ColumnCharacters, parent)
{
}

PackedDateTime OXOTWeekPane::DayOf(int box) const
{
    return Board().GridStart().AddDays(box);
}

std::optional<TeamColumn> OXOTWeekPane::ColumnOf(int box) const
{
    return TeamColumn{DayOf(box)};
}

OXOpentimePane::Header OXOTWeekPane::HeaderOf(int box) const
{
    // The marked header is the day that the day pane shows.
    const bool inDayPane = box == Board().DayOffset();
    return {.text = FormatDate(DayOf(box)), .pressed = inDayPane, .bold = inDayPane};
}

OXOpentimePane::Bars OXOTWeekPane::BarsOf(int box) const
{
    const TeamSchedule& schedule = Board().Schedule();
    const auto counts = schedule.BusyCounts(DayOf(box));
    const int width = FullBarWidth();
    Bars bars;
    for (int slice = 0; slice < SlicesPerDay; ++slice)
        bars[slice] = {BusyShare(width, counts[slice], schedule.AttendeeCount()), Theme::Cover};
    return bars;
}

void OXOTWeekPane::PressHeader(int box)
{
    // The grid start stays, so the columns do not move; just the day pane goes to the pressed day.
    Board().SetGridStart(Board().GridStart(), box);
}

/// A step of one day leaves the day pane on its date, as long as that stays in sight.
void OXOTWeekPane::ScrollColumns(ScrollStep step)
{
    if (step == ScrollStep::Top || step == ScrollStep::Bottom) {
        Board().SetGridStart(DateToday().AddMonths(step == ScrollStep::Top ? 0 : MonthsPerYear));
        return;
    }
    const bool oneDay = step == ScrollStep::LineUp || step == ScrollStep::LineDown;
    const int days = ScrollDistance(step, WholeBoxCount(), LastPosition);
    // With the day pane at offset 3, moving the grid one day on gives offset 2, which is the same
    // date. At offset 0 the result would be -1; the clamp makes it 0, and the day pane moves
    // along. Larger steps keep the offset, so the day pane jumps as far as the grid.
    const int dayOffset = Board().DayOffset() - (oneDay ? days : 0);
    Board().SetGridStart(DayOf(days), std::clamp(dayOffset, 0, WholeBoxCount() - 1));
}

void OXOTWeekPane::ScrollColumnsTo(int position)
{
    Board().SetGridStart(DayAtPosition(position));
}

int OXOTWeekPane::SetUpColumnBar(QScrollBar& bar) const
{
    bar.setRange(TodayPosition, LastPosition);
    bar.setPageStep(WholeBoxCount());
    // A grid start before today gives a value below the range, which the bar itself limits to its
    // first position.
    return TodayPosition + DaysBetween(DateToday(), Board().GridStart());
}

QString OXOTWeekPane::ColumnTipText(int position) const
{
    return FormatDate(DayAtPosition(position));
}

/// The days have no last one to go to.
void OXOTWeekPane::JumpToEnd(ScrollStep end)
{
    if (end == ScrollStep::Top)
        ScrollColumns(end);
}
