// Draws the column of hours at the left of a schedule.
#pragma once

#include <QFont>
#include <QRect>

#include <vector>

class QColor;
class QPainter;
struct OXEntryLoc;

class TimeColumn {
public:
    static int Width(const QFont& listFont);

    TimeColumn(QPainter& painter, const QRect& rect, const QFont& listFont);

    /// Rules off and labels each line on which a new hour begins.
    void PaintHours(const std::vector<OXEntryLoc>& lines, const QColor& background) const;
    /// The wedge which says that there are more items beyond the top or the bottom.
    void PaintMoreMark(Qt::Edge edge) const;

private:
    void PaintHour(int hour, const QRect& line) const;

    QPainter& m_painter;
    QRect m_rect;
    QFont m_listFont;
};
