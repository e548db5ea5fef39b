// The time ruler with a start and an end mark. The user cannot make them cross.
#pragma once

#include "controls/time/TimeRuler.h"

class TimeControl : public TimeRuler {
    Q_OBJECT

public:
    explicit TimeControl(QWidget* parent = nullptr);

    int Start() const { return m_start; }
    int End() const { return m_end; }

    /// Rounds both to five minutes.
    void SetMarks(int start, int end, int viewStart);
    /// A start after the end takes the end a quarter of an hour beyond it.
    void SetStartMark(int minute);
    /// An end before the start becomes a quarter of an hour after it.
    void SetEndMark(int minute);

signals:
    void MarksChanged();

private:
    enum class Drag { None, StartMark, EndMark, Range };

    void PaintPointers(QPainter& painter) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    bool ScrollByKey(int key);
    bool MoveByKey(int key, bool shift);
    void MoveStartUnlessCrossing(int minute);
    void MoveEndUnlessCrossing(int minute);
    void ShiftRange(int minute);
    void Store(int start, int end, int minuteToShow);

    int m_start = 0;
    int m_end = 0;
    Drag m_drag = Drag::None;
    int m_dragAnchor = 0;
    bool m_clearKeyHeld = false;
};
