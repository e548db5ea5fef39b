// Draws the column of hours at the left of a schedule.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QColor;
class QPainter;
struct OXEntryLoc;

class TimeColumn {
public:
    /// A line at which an hour begins, and how that hour is labelled.
    struct HourMark {
        int line;
        QString hour;
        QString suffix;

        bool operator==(const HourMark&) const = default;
    };

    static int Width(const QFont& listFont);
    /// The first line of each hour in sight. A line within its hour gets none, even at the top; one that stands for
    /// the hour's first slice does. The half of the day goes below the hour, so it is left out where the next hour
    /// would stand there: one text line to an entry, with a slice of an hour.
    static std::vector<HourMark> HourMarks(const std::vector<OXEntryLoc>& lines, int sliceMinutes, int linesPerEntry);

    TimeColumn(QPainter& painter, const QRect& rect, const QFont& listFont);

    /// Rules off and labels each line on which a new hour begins.
    void PaintHours(const std::vector<OXEntryLoc>& lines, int sliceMinutes, int linesPerEntry,
                    const QColor& background) const;
    /// The wedge which says that there are more items beyond the top or the bottom.
    void PaintMoreMark(Qt::Edge edge) const;

private:
    void PaintHour(const HourMark& mark, const QRect& line, const QColor& background) const;

    QPainter& m_painter;
    QRect m_rect;
    QFont m_listFont;
};
