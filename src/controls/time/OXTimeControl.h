// The time ruler with one pointer, which is clicked to quarter hours and dragged or keyed by five minutes.
#pragma once

#include "controls/time/TimeRuler.h"

class OXTimeControl : public TimeRuler {
    Q_OBJECT

public:
    explicit OXTimeControl(QWidget* parent = nullptr);

    int Time() const { return m_time; }
    /// Scrolls the ruler to it.
    void SetTime(int minute);

signals:
    /// The user pointed at a time, be it the same as before.
    void TimePicked(int minute);

private:
    void PaintPointers(QPainter& painter) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    void Pick(int minute);

    int m_time = 0;
    bool m_dragging = false;
};
