// Draws the pieces of the month grid: weekday names, day boxes and the bars of multi-day events.
#pragma once

#include "os/PackedDateTime.h"

#include <QColor>
#include <QRect>

class QPainter;
struct MonthBar;

struct DayBox {
    QRect rect;
    QRect strip; ///< Its top, with the number.
    PackedDateTime date;
    bool inMonth = true;
    bool current = false;
    bool today = false;
    bool pressed = false; ///< The mouse button is held on the strip.
    bool overflowing = false;
};

/// These two write in the painter's font.
void DrawWeekdayName(QPainter& painter, const QRect& rect, Weekday day, const QColor& background);
void DrawDayBox(QPainter& painter, const DayBox& box);

/// An end at which the event goes on is drawn as an arrowhead.
void DrawBar(QPainter& painter, const QRect& rect, const MonthBar& bar, bool selected, bool focused);
