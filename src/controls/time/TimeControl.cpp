/*
 * Keeps a time range as a start and an end mark on the ruler, changed by keys, clicks and drags.
 * Single changes and shifts end in Store, which scrolls to the changed mark, beeps if the view
 * moved and signals. The Set methods may push the end mark along, while the UnlessCrossing methods
 * refuse such a move.
 */
#include "controls/time/TimeControl.h"

#include "ui/MessageBoxes.h"

#include <QKeyEvent>

namespace {

// An end before the start becomes a quarter of an hour after it, but no later than midnight: start
// 600 with end 540 gives 615. Equal marks are kept.
int EndFor(int start, int end)
{
    return std::min(end < start ? start + TimeRuler::CoarseStep : end, MinutesPerDay);
}

/// A mark that leaves the ruler scrolls it, and the ear tells which way: one beep for earlier hours, two for later.
int ScrollBeeps(int viewBefore, int viewAfter)
{
    if (viewAfter == viewBefore)
        return 0;
    return viewAfter < viewBefore ? 1 : 2;
}

/// Several keys mean earlier, and several later; they come out as Left and Right.
int DirectionKey(const QKeyEvent& event)
{
    const int key = event.key();
    // The digits 4 and 6 count as arrows only on the keypad, not in the main row of keys.
    const bool onKeypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Up || (onKeypad && key == Qt::Key_4))
        return Qt::Key_Left;
    if (key == Qt::Key_Down || (onKeypad && key == Qt::Key_6))
        return Qt::Key_Right;
    return key;
}

} // namespace

TimeControl::TimeControl(QWidget* parent)
    : TimeRuler(parent)
{
}

// Sets the view explicitly instead of going through Store, so loading a range makes no beeps.
void TimeControl::SetMarks(int start, int end, int viewStart)
{
    m_start = RoundTime(start, Rounding::Snap, FineStep);
    m_end = RoundTime(EndFor(start, end), Rounding::Snap, FineStep);
    SetViewStart(viewStart);
    emit MarksChanged();
}

void TimeControl::SetStartMark(int minute)
{
    const int start = std::clamp(minute, 0, MinutesPerDay);
    // A start beyond the end takes the end with it: moving the start to 660 in a range ending at
    // 600 puts the end at 675.
    Store(start, EndFor(start, m_end), start);
}

void TimeControl::SetEndMark(int minute)
{
    const int end = EndFor(m_start, minute);
    Store(m_start, end, end);
}

void TimeControl::Store(int start, int end, int minuteToShow)
{
    m_start = start;
    m_end = end;
    // Must be read before ShowTime, as the beeps depend on comparing both views.
    const int viewBefore = ViewStart();
    ShowTime(minuteToShow);
    for (int beep = 0; beep < ScrollBeeps(viewBefore, ViewStart()); ++beep)
        ErrorBeep();
    update();
    emit MarksChanged();
}

// Also refuses a start equal to the end, so keys and drags cannot empty the range.
void TimeControl::MoveStartUnlessCrossing(int minute)
{
    if (minute >= 0 && minute < m_end)
        SetStartMark(minute);
}

void TimeControl::MoveEndUnlessCrossing(int minute)
{
    if (minute > m_start)
        SetEndMark(minute);
}

void TimeControl::ShiftRange(int minute)
{
    // The length of the range is kept: 1320 to 1410 dragged an hour later stops at 1350 to 1440.
    const int shift = std::clamp(minute - m_dragAnchor, -m_start, MinutesPerDay - m_end);
    if (shift == 0)
        return;
    // The anchor advances by the shift made, not by the mouse's way. After a stop at midnight, the
    // range starts back as soon as the mouse returns past the anchor.
    m_dragAnchor += shift;
    Store(m_start + shift, m_end + shift, (shift < 0 ? m_start : m_end) + shift);
}

void TimeControl::PaintPointers(QPainter& painter) const
{
    DrawSpan(painter, m_start, m_end);
    DrawPointer(painter, m_start, PointerShape::LeftHalf);
    DrawPointer(painter, m_end, PointerShape::RightHalf);
}

void TimeControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Clear) {
        m_clearKeyHeld = true;
        return;
    }
    const int key = DirectionKey(*event);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // While the Clear key is held, keys scroll the view and leave the marks alone; Shift overrides
    // this.
    const bool taken = m_clearKeyHeld && !shift ? ScrollByKey(key) : MoveByKey(key, shift);
    if (!taken)
        TimeRuler::keyPressEvent(event);
}

void TimeControl::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Clear)
        m_clearKeyHeld = false;
    TimeRuler::keyReleaseEvent(event);
}

void TimeControl::focusOutEvent(QFocusEvent* event)
{
    // The release of the key may go to another widget, which would leave the ruler in scrolling
    // mode.
    m_clearKeyHeld = false;
    TimeRuler::focusOutEvent(event);
}

bool TimeControl::ScrollByKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        ShowEarlier();
        return true;
    case Qt::Key_Right:
        ShowLater();
        return true;
    case Qt::Key_Home:
        SetViewStart(0);
        return true;
    case Qt::Key_End:
        SetViewStart(MinutesPerDay);
        return true;
    }
    return false;
}

// Plain arrows shrink the range and shifted ones widen it. Home and End work the other way: plain
// they stretch it to the day's limits, shifted they shrink it to one fine step. A refused move
// still counts as taken, so the key is not passed on.
bool TimeControl::MoveByKey(int key, bool shift)
{
    switch (key) {
    case Qt::Key_Left:
        shift ? MoveStartUnlessCrossing(StepBefore(m_start)) : MoveEndUnlessCrossing(StepBefore(m_end));
        return true;
    case Qt::Key_Right:
        shift ? MoveEndUnlessCrossing(StepAfter(m_end)) : MoveStartUnlessCrossing(StepAfter(m_start));
        return true;
    case Qt::Key_Home:
        shift ? MoveEndUnlessCrossing(m_start + FineStep) : MoveStartUnlessCrossing(0);
        return true;
    case Qt::Key_End:
        shift ? MoveStartUnlessCrossing(m_end - FineStep) : MoveEndUnlessCrossing(MinutesPerDay);
        return true;
    }
    return false;
}

void TimeControl::mousePressEvent(QMouseEvent* event)
{
    m_drag = Drag::None;
    if (!IsGrip(*event))
        return;
    const int minute = TimeAt(event->pos().x(), CoarseStep);
    // On a tie the start wins: in 540 to 600, a click at 570 moves the start and one at 585 the
    // end.
    const bool nearerToEnd = minute > m_end || m_end - minute < minute - m_start;

    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        m_drag = Drag::Range;
        m_dragAnchor = minute;
    } else if (nearerToEnd) {
        m_drag = Drag::EndMark;
        SetEndMark(minute);
    } else {
        m_drag = Drag::StartMark;
        SetStartMark(minute);
    }
}

void TimeControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // Dragging uses the finer step, and m_drag keeps to the mark chosen on pressing, even when the
    // mouse comes nearer to the other.
    const int minute = TimeAt(event->pos().x(), FineStep);
    if (m_drag == Drag::Range)
        ShiftRange(minute);
    else if (m_drag == Drag::StartMark)
        MoveStartUnlessCrossing(minute);
    else if (m_drag == Drag::EndMark)
        MoveEndUnlessCrossing(minute);
}
