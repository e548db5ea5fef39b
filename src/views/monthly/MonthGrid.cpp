/*
 * Maps between dates and cells by counting days from the date of cell 0, the only state besides
 * the week's settings. Rows are seven days apart even when only five columns are shown, so days
 * off have no cell and ToWorkDay() moves them to a neighbour that has one.
 */
#include "views/monthly/MonthGrid.h"

MonthGrid::MonthGrid(Week week, PackedDateTime day)
    : m_week(week)
{
    const PackedDateTime monthStart = day.StartOfMonth();
    const int toFirstColumn = static_cast<int>(WeekdayOfColumn(0)) - static_cast<int>(week.firstDay);
    // Goes back to the start of the calendar week, then on to the first column. If the month
    // starts three days into the week and the work week one day into it, that is 1 - 3 = -2 days.
    m_firstCellDate = monthStart.ToQDate().addDays(toFirstColumn - DateWeekday(monthStart, week.firstDay));

    // A work week that runs over the end of the calendar week may begin in the month before.
    if (!CellOfDate(ToWorkDay(monthStart, Direction::Forward)))
        ScrollWeeks(-1);
}

Weekday MonthGrid::WeekdayOfColumn(int column) const
{
    const Weekday first = Columns() == DaysPerWeek ? m_week.firstDay : m_week.firstWorkDay;
    return static_cast<Weekday>((static_cast<int>(first) + column) % DaysPerWeek);
}

PackedDateTime MonthGrid::DateOfCell(int cell) const
{
    const QDate date = m_firstCellDate.addDays(cell / Columns() * DaysPerWeek + cell % Columns());
    return {date.year(), date.month(), date.day(), NoTime};
}

std::optional<int> MonthGrid::CellOfDate(PackedDateTime day) const
{
    // With five columns, day 8 after the first cell is column 1 of row 1, so cell 6; day 12 falls
    // in column 5, which is not shown, and has no cell.
    const int days = static_cast<int>(m_firstCellDate.daysTo(day.ToQDate()));
    const int column = days % DaysPerWeek;
    if (days < 0 || days >= Rows * DaysPerWeek || column >= Columns())
        return std::nullopt;
    return days / DaysPerWeek * Columns() + column;
}

PackedDateTime MonthGrid::FirstDay() const
{
    return std::max(DateOfCell(0), PackedDateTime::Earliest());
}

PackedDateTime MonthGrid::LastDay() const
{
    return std::min(DateOfCell(CellCount() - 1), PackedDateTime::Latest());
}

PackedDateTime MonthGrid::ToWorkDay(PackedDateTime day, Direction direction) const
{
    const int column = DateWeekday(day, WeekdayOfColumn(0));
    if (column < Columns())
        return day;
    // With five columns, a day in column 5 is 2 days before the next work day and 1 day after the
    // last. At the edge of the covered dates one of the two may be missing, and the other is then
    // taken whatever the direction.
    const std::optional<PackedDateTime> next = DateAdd(day, DaysPerWeek - column, DateUnit::Day);
    const std::optional<PackedDateTime> previous = DateSubtract(day, column - (Columns() - 1), DateUnit::Day);
    return (direction == Direction::Forward && next) || !previous ? *next : *previous;
}

PackedDateTime MonthGrid::ToWorkDayOfMonth(PackedDateTime day) const
{
    const PackedDateTime next = ToWorkDay(day, Direction::Forward);
    return next.Month() == day.Month() ? next : ToWorkDay(day, Direction::Backward);
}
