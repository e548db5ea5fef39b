// Which day stands in which box of the monthly planner.
#pragma once

#include "engine/query/CollectorKind.h"
#include "os/PackedDateTime.h"

/// Six rows of whole weeks or of work weeks. Cells are counted row by row, from 0.
class MonthGrid {
public:
    static constexpr int Rows = 6;
    static constexpr int WorkDaysPerWeek = 5;

    struct Week {
        int columns = DaysPerWeek; ///< DaysPerWeek or WorkDaysPerWeek.
        Weekday firstDay = Weekday::Sunday;
        Weekday firstWorkDay = Weekday::Monday;

        bool operator==(const Week&) const = default;
    };

    /// The grid that shows the whole month of that day.
    MonthGrid(Week week, PackedDateTime day);

    const Week& GetWeek() const { return m_week; }
    int Columns() const { return m_week.columns; }
    int CellCount() const { return Rows * Columns(); }
    Weekday WeekdayOfColumn(int column) const;

    /// Without a time. Around the first and the last month that the organizer covers, it may not be a valid date.
    PackedDateTime DateOfCell(int cell) const;
    std::optional<int> CellOfDate(PackedDateTime day) const;
    /// The first and the last valid date in the grid.
    PackedDateTime FirstDay() const;
    PackedDateTime LastDay() const;

    /// The day itself if it has a column; else the nearest one in that direction that has.
    PackedDateTime ToWorkDay(PackedDateTime day, Direction direction) const;
    /// The same going forward, or backward where that would leave the month.
    PackedDateTime ToWorkDayOfMonth(PackedDateTime day) const;

    void ScrollWeeks(int weeks) { m_firstCellDate = m_firstCellDate.addDays(weeks * DaysPerWeek); }

private:
    Week m_week;
    QDate m_firstCellDate;
};
