/*
 * Paints from plain values handed in by the caller and keeps no state between calls. A day box is
 * built up in order: shading for days outside the month, the rules, then the strip, where the
 * overflow icon and the number each take their room and the holiday name gets what is left. The
 * helpers change the painter's font, pen and brush freely, relying on DrawDayBox() to save and
 * restore them.
 */
#include "views/monthly/MonthPainting.h"

#include "controls/calendar/DayColours.h"
#include "ui/Icons.h"
#include "ui/Theme.h"
#include "viewkit/render/TextMeasures.h"
#include "views/monthly/MonthLayout.h"

#include <QPainter>

namespace {

constexpr int WeekdayNameMargin = 20;
constexpr int NumberPadding = 4;
constexpr int StripMargin = 2;
constexpr qreal TodayRadius = 4;
constexpr qreal HolidayFontScale = 0.85;
constexpr qreal ArrowheadLength = 5;
constexpr int BarEdgeDarkness = 115;

/// Each box draws its right and bottom rule, and leaves the others to its neighbours.
void DrawRules(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Theme::Border());
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, Theme::Border());
}

/// Returns the room that the number took.
QRect DrawDayNumber(QPainter& painter, const DayBox& box, const QColor& ink)
{
    const QString number = QString::number(box.date.Day());
    QRect rect = box.strip.adjusted(StripMargin, 1, 0, -1);
    rect.setWidth(TextMeasures::Width(painter.font(), number) + 2 * NumberPadding);

    // Today's number stands in paper colour on a rounded patch of ink. While the strip is pressed
    // the highlight takes precedence and the patch is left out.
    const bool inverted = box.today && !box.pressed;
    if (inverted) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(rect, TodayRadius, TodayRadius);
    }
    painter.setPen(inverted ? Theme::Paper() : ink);
    painter.drawText(rect, Qt::AlignCenter, number);
    return rect;
}

void DrawHolidayName(QPainter& painter, const QRect& room, const QString& name, const QColor& ink)
{
    QFont font = painter.font();
    font.setBold(false);
    // Based on fontInfo(), which gives pixels even for a font that was set in points. A 13 pixel
    // font gives 11.05, rounded to 11.
    font.setPixelSize(qRound(painter.fontInfo().pixelSize() * HolidayFontScale));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(room, Qt::AlignVCenter, TextMeasures::Elided(font, name, room.width()));
}

void DrawStrip(QPainter& painter, const DayBox& box)
{
    // Pressed wins over current when a box is both.
    if (box.pressed || box.current)
        painter.fillRect(box.strip, box.pressed ? Theme::Highlight() : Theme::PaleBlue());

    QRect room = box.strip.adjusted(0, 0, -StripMargin, 0);
    if (box.overflowing) {
        // A strip 18 pixels high gives an icon of 16, and the room then ends where the icon
        // begins, so a long holiday name cannot run under it.
        const int side = room.height() - StripMargin;
        Icon("page/more-entries").paint(&painter, room.right() - side, room.top() + 1, side, side);
        room.setRight(room.right() - side);
    }

    const QColor ink = box.pressed ? Theme::HighlightText() : ColorOfDay(box.date, box.inMonth);
    room.setLeft(DrawDayNumber(painter, box, ink).right() + NumberPadding);
    if (const QString holiday = HolidayName(box.date); !holiday.isEmpty())
        DrawHolidayName(painter, room, holiday, ink);
}

} // namespace

void DrawWeekdayName(QPainter& painter, const QRect& rect, Weekday day, const QColor& background)
{
    // Measures the same long name whatever the day, so that columns of equal width all use full
    // names or all short ones. If it takes 70 pixels, the column must be wider than 90.
    const int longest = TextMeasures::Width(painter.font(), WeekdayName(Weekday::Wednesday));
    const bool roomy = longest + WeekdayNameMargin < rect.width();
    painter.fillRect(rect, background);
    DrawRules(painter, rect);
    painter.setPen(Theme::InkOn(background));
    painter.drawText(rect, Qt::AlignCenter, roomy ? WeekdayName(day) : ShortWeekdayName(day));
}

void DrawDayBox(QPainter& painter, const DayBox& box)
{
    painter.save();
    // The shading must come before the rules, which it would otherwise cover.
    if (!box.inMonth)
        painter.fillRect(box.rect, Theme::ShadedPaper());
    DrawRules(painter, box.rect);
    // A box beyond the dates that the organizer covers keeps its rules but gets no number or
    // holiday.
    if (box.date.IsValid())
        DrawStrip(painter, box);
    painter.restore();
}

void DrawBar(QPainter& painter, const QRect& rect, const MonthBar& bar, bool selected, bool focused)
{
    // Moved in by half a pixel so that the thin outline runs through pixel centres and stays sharp
    // and inside the rectangle.
    const QRectF edge = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal left = edge.left() + (bar.hasFirstDay ? 0 : ArrowheadLength);
    const qreal right = edge.right() - (bar.hasLastDay ? 0 : ArrowheadLength);
    const qreal middle = edge.center().y();
    // Six points serve all four shapes. At an end that the event reaches, the middle point lies on
    // the straight edge between the corners; otherwise it stands out by the length of the
    // arrowhead.
    const QPolygonF outline{{left, edge.top()},     {right, edge.top()},   {edge.right(), middle},
                            {right, edge.bottom()}, {left, edge.bottom()}, {edge.left(), middle}};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(selected || focused ? Theme::Highlight() : Theme::Amber.darker(BarEdgeDarkness));
    painter.setBrush(selected ? Theme::PaleBlue() : Theme::PaleAmber());
    painter.drawPolygon(outline);
    painter.restore();
}
