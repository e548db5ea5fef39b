/*
 * Keeps a current date and the weeks in sight, and converts between days, cells and pixels.
 * m_topRowDay is some day of the top row; FirstSerialDay goes back from it to the start of its
 * week, and each cell's day counts on from there. CellRect turns cells into pixels for painting,
 * and DateAtPoint goes the other way. SetArea must have given the area before either is of use.
 */
#include "controls/calendar/OXCalendar.h"

#include "controls/calendar/DayColours.h"
#include "os/Clock.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Rows = OXCalendar::Weeks + 1;
// The day rows count from 0, with the header above them; CellRect subtracts this to get the row's
// place from the top.
constexpr int HeaderRow = -1;
constexpr int ShownDays = OXCalendar::Weeks * DaysPerWeek;
constexpr int WeekdayLetters = 2;
constexpr double CornerRadius = 4;

void DrawBox(QPainter& painter, const QRect& cell, const QPen& pen, const QBrush& brush)
{
    painter.setPen(pen);
    painter.setBrush(brush);
    // Half a pixel inwards puts a thin line on the pixels' centres, where antialiasing does not
    // blur it.
    painter.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}

} // namespace

OXCalendar::OXCalendar(OtherMonthDays otherMonthDays)
    : m_otherMonthDays(otherMonthDays)
{
    ShowMonthOf(DateToday());
}

// Puts the 1st of the month in the top row, also when the month is already in sight. MoveTo
// instead leaves the weeks where they are if it can.
void OXCalendar::ShowMonthOf(PackedDateTime date)
{
    m_currentDate = date.StartOfDay();
    m_topRowDay = date.StartOfMonth().SerialDay();
}

void OXCalendar::MoveTo(PackedDateTime date)
{
    m_currentDate = date.StartOfDay();
    const int cell = date.SerialDay() - FirstSerialDay();
    // A date above the grid brings its week to the top row. For one below, going back all shown
    // weeks but one puts its own week in the last row.
    if (cell < 0)
        m_topRowDay = date.SerialDay();
    else if (cell >= ShownDays)
        m_topRowDay = date.SerialDay() - (ShownDays - DaysPerWeek);
}

bool OXCalendar::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        ShowMonthOf(m_currentDate.AddMonths(key == Qt::Key_PageUp ? -1 : 1));
        return true;
    case Qt::Key_Home:
        ShowMonthOf(DateToday());
        return true;
    case Qt::Key_End:
        ShowMonthOf(m_currentDate.EndOfMonth());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MoveTo(m_currentDate.AddDays(key == Qt::Key_Left ? -1 : 1));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        MoveTo(m_currentDate.AddDays(key == Qt::Key_Up ? -DaysPerWeek : DaysPerWeek));
        return true;
    }
    return false;
}

// Must name the same keys as HandleKey, which does the moving.
bool OXCalendar::MovesDate(int key)
{
    constexpr int MovingKeys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down};
    return std::ranges::find(MovingKeys, key) != std::end(MovingKeys);
}

int OXCalendar::FirstSerialDay() const
{
    // If the top row's day is a Thursday with serial day 1000 and weeks start on Monday, the grid
    // starts at 997. The preference is read on each call, so a change of it shows at the next
    // painting.
    return m_topRowDay - DateWeekday(PackedDateTime::FromSerialDay(m_topRowDay), Preferences().GetFirstDayOfWeek());
}

std::optional<PackedDateTime> OXCalendar::DayInCell(int cell) const
{
    // At the ends of the range of dates a cell may have no valid day; it stays blank and takes no
    // click.
    const PackedDateTime day = PackedDateTime::FromSerialDay(FirstSerialDay() + cell);
    return day.IsValid() ? std::optional(day) : std::nullopt;
}

QSize OXCalendar::CalcLayout(const QFontMetrics& metrics, int cellPadding)
{
    // One sample text sets the width of all columns. With "We" 20 pixels wide, a font height of 16
    // and a padding of 4, a column takes 28 pixels and a row 20.
    const int columnWidth = metrics.horizontalAdvance("We") + 2 * cellPadding;
    return {DaysPerWeek * columnWidth, Rows * (metrics.height() + cellPadding)};
}

QRect OXCalendar::CellRect(int row, int column) const
{
    // Cells have whole pixels, and half of the width left over goes to the left. An area 200 wide
    // has columns of 28, leaves 4 over and starts them 2 pixels in.
    const QSize cell(m_area.width() / DaysPerWeek, m_area.height() / Rows);
    const int left = m_area.left() + m_area.width() % DaysPerWeek / 2;
    return {QPoint(left + column * cell.width(), m_area.top() + (row - HeaderRow) * cell.height()), cell};
}

QRect OXCalendar::GridRect() const
{
    return CellRect(0, 0).united(CellRect(Weeks - 1, DaysPerWeek - 1));
}

QRect OXCalendar::DayRect(PackedDateTime day) const
{
    const int cell = day.SerialDay() - FirstSerialDay();
    // A day out of sight has an empty rectangle.
    return cell >= 0 && cell < ShownDays ? CellRect(cell / DaysPerWeek, cell % DaysPerWeek) : QRect();
}

std::optional<PackedDateTime> OXCalendar::DateAtPoint(QPoint point) const
{
    const QRect first = CellRect(0, 0);
    // An area too small for cells of even one pixel would make the divisions below divide by zero.
    if (first.isEmpty() || !GridRect().contains(point))
        return std::nullopt;
    const QPoint offset = point - first.topLeft();
    // The row must be a whole number before it is multiplied. With cells of 28 by 20, the offset
    // (60, 45) is in row 2 and column 2, which is cell 16.
    return DayInCell(offset.y() / first.height() * DaysPerWeek + offset.x() / first.width());
}

void OXCalendar::Paint(QPainter& painter, std::optional<PackedDateTime> dropDay) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBox(painter, m_area.adjusted(-1, -1, 1, 1), Theme::Border(), Theme::Paper());
    PaintHeader(painter);
    // Drawn after the paper and before the days, so that the number stays readable on it.
    if (dropDay)
        DrawBox(painter, DayRect(*dropDay), Theme::Amber, Theme::PaleAmber());
    for (int cell = 0; cell < ShownDays; ++cell) {
        if (const std::optional<PackedDateTime> day = DayInCell(cell))
            PaintDay(painter, *day);
    }
}

void OXCalendar::PaintHeader(QPainter& painter) const
{
    const int firstWeekday = static_cast<int>(Preferences().GetFirstDayOfWeek());
    painter.setPen(Theme::FaintInk());
    for (int column = 0; column < DaysPerWeek; ++column) {
        // Wraps around the end of the week: a first weekday of 6 gives 0 in the next column.
        const auto weekday = static_cast<Weekday>((firstWeekday + column) % DaysPerWeek);
        painter.drawText(CellRect(HeaderRow, column), Qt::AlignCenter, WeekdayName(weekday).left(WeekdayLetters));
    }
    painter.fillRect(m_area.left(), GridRect().top() - 1, m_area.width(), 1, Theme::Rule());
}

void OXCalendar::PaintDay(QPainter& painter, PackedDateTime day) const
{
    const QRect cell = DayRect(day);
    const bool marked = m_showMark && day == m_currentDate;
    if (marked)
        DrawBox(painter, cell, Theme::Highlight(), Theme::PaleBlue());

    // Measured by the current date, not by the top row, so a step into the next month also changes
    // which days look faint.
    const bool inMonth = day.StartOfMonth() == m_currentDate.StartOfMonth();
    const bool coloured = inMonth || m_otherMonthDays == OtherMonthDays::Coloured;
    QFont font = painter.font();
    // Set for each day, as the painter would keep the marked day's bold font for those after it.
    font.setBold(marked);
    painter.setFont(font);
    painter.setPen(coloured ? ColorOfDay(day, inMonth) : OtherMonthColour());
    painter.drawText(cell, Qt::AlignCenter, QString::number(day.Day()));
}
