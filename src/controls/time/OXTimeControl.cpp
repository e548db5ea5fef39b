/*
 * Keeps one time on the ruler and moves it by mouse and arrow keys. User input goes through Pick,
 * which stores the time with SetTime and then signals; SetTime alone sends nothing.
 */
#include "controls/time/OXTimeControl.h"

#include <QKeyEvent>

OXTimeControl::OXTimeControl(QWidget* parent)
    : TimeRuler(parent)
{
}

void OXTimeControl::SetTime(int minute)
{
    m_time = std::clamp(minute, 0, MinutesPerDay);
    ShowTime(m_time);
    update();
}

void OXTimeControl::Pick(int minute)
{
    SetTime(minute);
    // Sends the stored time, which SetTime has limited to the day.
    emit TimePicked(m_time);
}

void OXTimeControl::PaintPointers(QPainter& painter) const
{
    DrawPointer(painter, m_time, PointerShape::Whole);
}

void OXTimeControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        Pick(StepBefore(m_time));
    else if (event->key() == Qt::Key_Right)
        Pick(StepAfter(m_time));
    else
        TimeRuler::keyPressEvent(event);
}

void OXTimeControl::mousePressEvent(QMouseEvent* event)
{
    // Remembered so that a drag which began elsewhere does not move the pointer.
    m_dragging = IsGrip(*event);
    if (m_dragging)
        Pick(TimeAt(event->pos().x(), CoarseStep));
}

void OXTimeControl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons().testFlag(Qt::LeftButton))
        Pick(TimeAt(event->pos().x(), FineStep));
}
