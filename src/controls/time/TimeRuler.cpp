/*
 * Maps minutes of the day to pixels and back for a window of twelve hours, and draws that window.
 * The geometry follows from the widget's width, the font and m_viewStart, which SetViewStart alone
 * changes, keeping it on a whole hour from 0 to 720. Painting goes from the frame to the
 * subclass's pointers and then to the scale, so marks and labels stay visible on top. Subclasses
 * read the mouse through TimeAt and draw through DrawPointer and DrawSpan.
 */
#include "controls/time/TimeRuler.h"

#include "ui/Controls.h"
#include "ui/OXSmartButton.h"
#include "ui/Theme.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ShownHours = TimeRuler::ShownMinutes / MinutesPerHour;
constexpr int SnapDownMinutes = 2;
constexpr int Padding = 6;
constexpr int HourMarkLength = 14;
constexpr int PointerTop = 3;
constexpr int PointerHeadHeight = 13;
constexpr int PointerHeight = 26;
constexpr int PointerHeadWidth = 10;
constexpr int PointerShaftWidth = 5;
constexpr double CornerRadius = 4;

// The twelve shown hours also serve as the twelve of the dial. Hour 0 gives "12a", 12 gives "12p",
// 15 gives "3p", and 24 wraps round to "12a".
QString HourLabel(int hour)
{
    const int onDial = hour % ShownHours == 0 ? ShownHours : hour % ShownHours;
    return QString::number(onDial) + (hour % HoursPerDay < ShownHours ? 'a' : 'p');
}

// Whole hours get 14 pixels, half hours 7 and, by integer division, quarters 3.
int MarkLength(int minute)
{
    if (minute % MinutesPerHour == 0)
        return HourMarkLength;
    return minute % (MinutesPerHour / 2) == 0 ? HourMarkLength / 2 : HourMarkLength / 4;
}

/// Half an upward arrow, on the side of its tip that `direction` (-1 or 1) says.
QPolygonF HalfArrow(QPointF tip, int direction)
{
    const QPolygonF outline{{0, 0},
                            QPointF(direction * PointerHeadWidth, PointerHeadHeight),
                            QPointF(direction * PointerShaftWidth, PointerHeadHeight),
                            QPointF(direction * PointerShaftWidth, PointerHeight),
                            {0, PointerHeight}};
    return outline.translated(tip);
}

OXSmartButton* CreateScrollButton(const QString& name, const QString& icon, const QString& tip)
{
    auto* button = Named<OXSmartButton>(name, icon, tip);
    // Holding the button down repeats its clicked signal, so the ruler keeps scrolling hour by
    // hour.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// With a step of 5, Snap takes 62 to 60 and 63 to 65. Clamping comes first, so the remainder is
// never negative. Rounding up cannot pass the end of the day as long as the step divides 1440:
// with a step of 60, 1439 gives 1440.
int RoundTime(int minute, Rounding rounding, int step)
{
    const int inDay = std::clamp(minute, 0, MinutesPerDay);
    const int past = inDay % step;
    const bool down =
        past == 0 || rounding == Rounding::Down || (rounding == Rounding::Snap && past <= SnapDownMinutes);
    return inDay - past + (down ? 0 : step);
}

TimeRuler::TimeRuler(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The upper bound of 720 is itself a whole hour, so the result stays on one: 800 is cut to 780 and
// then held at 720. A negative minute becomes 0, so ShowEarlier needs no check of its own.
void TimeRuler::SetViewStart(int minute)
{
    m_viewStart = std::min(RoundTime(minute, Rounding::Down, MinutesPerHour), MinutesPerDay - ShownMinutes);
    update();
}

// Rounding up puts the minute inside the right edge: with the view at 0, minute 730 rounds to 780
// and the view moves to 60. A minute already in view, edges included, changes nothing.
void TimeRuler::ShowTime(int minute)
{
    if (minute < m_viewStart)
        SetViewStart(minute);
    else if (minute > m_viewStart + ShownMinutes)
        SetViewStart(RoundTime(minute, Rounding::Up, MinutesPerHour) - ShownMinutes);
}

QLayout* TimeRuler::WithScrollButtons()
{
    OXSmartButton* earlier = CreateScrollButton("earlier", "page/turn-back", "Show an earlier hour");
    OXSmartButton* later = CreateScrollButton("later", "page/turn-forward", "Show a later hour");
    connect(earlier, &QAbstractButton::clicked, this, &TimeRuler::ShowEarlier);
    connect(later, &QAbstractButton::clicked, this, &TimeRuler::ShowLater);
    return Row({earlier, this, later});
}

// Allows for one hour more than is shown, as PixelsPerHour does, so at this width every hour has
// room for its label and the padding on both sides.
QSize TimeRuler::sizeHint() const
{
    const int labelWidth = fontMetrics().horizontalAdvance("12m");
    const int hourWidth = labelWidth + 2 * Padding;
    return {(ShownHours + 1) * hourWidth, LineY() + PointerTop + PointerHeight + Padding};
}

// The thirteenth hour is shared out as margins, which hold the outer halves of the first and last
// labels. A width of 650 gives 50 pixels an hour and a left margin of 25. The minimum of 1 keeps
// TimeAt from dividing by zero.
int TimeRuler::PixelsPerHour() const
{
    return std::max(width() / (ShownHours + 1), 1);
}

int TimeRuler::LeftMargin() const
{
    return (width() - ShownHours * PixelsPerHour()) / 2;
}

int TimeRuler::LineY() const
{
    return fontMetrics().height() + 2 * Padding;
}

// Multiplying before dividing keeps parts of an hour: at 50 pixels an hour, 15 minutes are 750 /
// 60 = 12 pixels, where 15 / 60 would already be 0.
int TimeRuler::XOfTime(int minute) const
{
    return LeftMargin() + (minute - m_viewStart) * PixelsPerHour() / MinutesPerHour;
}

// With the view at 480, 50 pixels an hour and a margin of 25, x = 130 is minute 606. A step of 5
// snaps it down to 605, a step of 15 up to 615.
int TimeRuler::TimeAt(int x, int step) const
{
    return RoundTime(m_viewStart + (x - LeftMargin()) * MinutesPerHour / PixelsPerHour(), Rounding::Snap, step);
}

bool TimeRuler::IsGrip(const QMouseEvent& press) const
{
    return press.button() == Qt::LeftButton && press.pos().x() >= LeftMargin();
}

void TimeRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? Theme::Highlight() : Theme::Border());
    painter.setBrush(Theme::Paper());
    // Thin lines are crisp when they run through the middle of a pixel.
    painter.translate(0.5, 0.5);
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), CornerRadius, CornerRadius);

    PaintPointers(painter);
    PaintScale(painter);
}

void TimeRuler::PaintScale(QPainter& painter) const
{
    const int lineY = LineY();
    painter.setPen(Theme::Outline());
    painter.drawLine(XOfTime(m_viewStart), lineY, XOfTime(m_viewStart + ShownMinutes), lineY);
    // The view begins on a whole hour, so quarter-hour steps meet every hour exactly. Both ends
    // are included, which makes thirteen labels.
    for (int minute = m_viewStart; minute <= m_viewStart + ShownMinutes; minute += CoarseStep) {
        const int x = XOfTime(minute);
        painter.drawLine(x, lineY, x, lineY + MarkLength(minute));
        if (minute % MinutesPerHour == 0) {
            const QRect cell(x - PixelsPerHour() / 2, 0, PixelsPerHour(), lineY);
            painter.drawText(cell, Qt::AlignCenter, HourLabel(minute / MinutesPerHour));
        }
    }
}

// A pointer out of view is left out altogether, since one drawn at the edge would show a wrong
// time. On the edge itself it is still drawn.
void TimeRuler::DrawPointer(QPainter& painter, int minute, PointerShape shape) const
{
    if (minute < m_viewStart || minute > m_viewStart + ShownMinutes)
        return;
    const QPointF tip(XOfTime(minute), LineY() + PointerTop);
    painter.setPen(Theme::Highlight());
    painter.setBrush(Theme::Highlight());
    if (shape != PointerShape::RightHalf)
        painter.drawPolygon(HalfArrow(tip, -1));
    if (shape != PointerShape::LeftHalf)
        painter.drawPolygon(HalfArrow(tip, 1));
}

// Clamping both ends cuts the span to the visible part. A span wholly out of view shrinks to no
// width at one edge.
void TimeRuler::DrawSpan(QPainter& painter, int start, int end) const
{
    const auto shownX = [this](int minute) {
        return XOfTime(std::clamp(minute, m_viewStart, m_viewStart + ShownMinutes));
    };
    const QRectF span(QPointF(shownX(start), LineY()), QPointF(shownX(end), LineY() + PointerTop + PointerHeight));
    painter.fillRect(span, Theme::PaleBlue());
}
