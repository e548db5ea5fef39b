/*
 * Converts between months and scroll bar positions, counting from January of the current year,
 * which is read from the clock at each call.
 */
#include "views/monthly/OXMonthlyScrollBar.h"

#include "os/Clock.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneHost.h"

namespace {

constexpr int YearsCovered = 6;

} // namespace

PackedDateTime OXMonthlyScrollBar::DateAtPosition(int position)
{
    return PackedDateTime(DateToday().Year(), 1, 1).AddMonths(position - 1);
}

void OXMonthlyScrollBar::SetDateRange()
{
    setRange(1, YearsCovered * MonthsPerYear);
    setPageStep(1);
}

// The inverse of DateAtPosition(): February of next year is 1 * 12 + 2 = 14. December of last year
// gives 0, which is below the range.
int OXMonthlyScrollBar::PanePosition() const
{
    const PackedDateTime shown = Pane().Host().ViewDate();
    return (shown.Year() - DateToday().Year()) * MonthsPerYear + shown.Month();
}

QString OXMonthlyScrollBar::DateTipText(int position) const
{
    const PackedDateTime date = DateAtPosition(position);
    return QString("%1 %2").arg(MonthName(date.Month())).arg(date.Year());
}
