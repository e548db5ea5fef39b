// Six weeks of days around a current date: where each day lies, what the keys do, and how it is drawn.
#pragma once

#include "os/PackedDateTime.h"

#include <QRect>

class QFontMetrics;
class QPainter;

/// Whether the days around the current month show their holidays, or are all grey.
enum class OtherMonthDays { Coloured, Grey };

class OXCalendar {
public:
    static constexpr int Weeks = 6;

    explicit OXCalendar(OtherMonthDays otherMonthDays);

    PackedDateTime CurrentDate() const { return m_currentDate; }
    /// Shows the date's month from its first week.
    void ShowMonthOf(PackedDateTime date);
    /// Keeps the weeks where they are, unless they must slide to show the date.
    void MoveTo(PackedDateTime date);
    /// Returns whether the key is one that moves the date.
    bool HandleKey(int key);
    static bool MovesDate(int key);
    void SetShowMark(bool show) { m_showMark = show; }

    /// The size that the weekday row and the six weeks need.
    static QSize CalcLayout(const QFontMetrics& metrics, int cellPadding);
    void SetArea(const QRect& area) { m_area = area; }
    QRect DayRect(PackedDateTime day) const;
    /// Nothing outside the grid and outside the years covered.
    std::optional<PackedDateTime> DateAtPoint(QPoint point) const;

    /// `dropDay` is outlined as the day that a dragged entry would land on.
    void Paint(QPainter& painter, std::optional<PackedDateTime> dropDay) const;

private:
    QRect CellRect(int row, int column) const;
    QRect GridRect() const;
    int FirstSerialDay() const;
    std::optional<PackedDateTime> DayInCell(int cell) const;
    void PaintHeader(QPainter& painter) const;
    void PaintDay(QPainter& painter, PackedDateTime day) const;

    OtherMonthDays m_otherMonthDays;
    bool m_showMark = true;
    PackedDateTime m_currentDate;
    /// A serial day in the top row. The row starts from it, so that a new first day of the week holds at once.
    int m_topRowDay = 0;
    QRect m_area;
};
