/*
 * Makes a widget of OXCalendar: it passes keys, clicks and sizes on to it, repaints after a change
 * and signals what the user did. Moving sends DateChanged on the press; choosing sends DateChosen
 * on the release of the mouse button or Enter.
 */
#include "controls/calendar/OXCalControl.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Room for the border, which OXCalendar paints one pixel outside its area. sizeHint adds it and
// resizeEvent takes it off again.
constexpr QMargins Frame{1, 1, 1, 1};

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

OXCalControl::OXCalControl(OtherMonthDays otherMonthDays, int cellPadding, QWidget* parent)
    : QWidget(parent)
    , m_calendar(otherMonthDays)
    , m_cellPadding(cellPadding)
{
    setFocusPolicy(Qt::StrongFocus);
}

void OXCalControl::SetDate(PackedDateTime date)
{
    m_calendar.ShowMonthOf(date);
    update();
}

void OXCalControl::ScrollWeeks(int weeks)
{
    m_calendar.MoveTo(Date().AddDays(weeks * DaysPerWeek));
    update();
}

void OXCalControl::SetShowMark(bool show)
{
    m_calendar.SetShowMark(show);
    update();
}

void OXCalControl::SetDropDay(std::optional<PackedDateTime> day)
{
    // A drag sets the same day again and again; only a change repaints.
    if (std::exchange(m_dropDay, day) != day)
        update();
}

bool OXCalControl::HandleKey(int key)
{
    if (!m_calendar.HandleKey(key))
        return false;
    update();
    emit DateChanged(Date());
    return true;
}

QSize OXCalControl::sizeHint() const
{
    return OXCalendar::CalcLayout(fontMetrics(), m_cellPadding).grownBy(Frame);
}

void OXCalControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_calendar.Paint(painter, m_dropDay);
}

void OXCalControl::resizeEvent(QResizeEvent*)
{
    m_calendar.SetArea(rect().marginsRemoved(Frame));
}

void OXCalControl::keyPressEvent(QKeyEvent* event)
{
    // Any other key pressed in between clears the flag, so that the release of Enter then chooses
    // nothing. Enter itself is not passed on to the base class.
    m_enterDown = IsEnter(*event);
    if (!m_enterDown && !HandleKey(event->key()))
        QWidget::keyPressEvent(event);
}

void OXCalControl::keyReleaseEvent(QKeyEvent* event)
{
    // A key held down can send releases too, marked as auto-repeat; only the real one counts.
    if (IsEnter(*event) && !event->isAutoRepeat() && std::exchange(m_enterDown, false))
        emit DateChosen(Date());
}

void OXCalControl::mousePressEvent(QMouseEvent* event)
{
    const std::optional<PackedDateTime> day = DateAtPoint(event->pos());
    if (event->button() != Qt::LeftButton || !day) {
        event->ignore();
        return;
    }
    // The day is in sight, so MoveTo slides no weeks and the day stays under the pointer for the
    // release.
    m_calendar.MoveTo(*day);
    update();
    emit DateChanged(*day);
}

void OXCalControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A release on another day, or outside the grid, chooses nothing.
    if (event->button() == Qt::LeftButton && DateAtPoint(event->pos()) == Date())
        emit DateChosen(Date());
}

QString MonthCaption(PackedDateTime date)
{
    return QString("%1 %2").arg(MonthName(date.Month())).arg(date.Year());
}
