// A ruler that shows twelve hours of the day. The time pickers put their pointers on it.
#pragma once

#include "os/PackedDateTime.h"

#include <QWidget>

enum class Rounding {
    Down,
    Up,
    /// Down for up to two minutes past a step, else up.
    Snap,
};

/// Gives a multiple of `step` within the day.
int RoundTime(int minute, Rounding rounding, int step);

class TimeRuler : public QWidget {
public:
    static constexpr int ShownMinutes = 12 * MinutesPerHour;
    static constexpr int CoarseStep = 15;
    static constexpr int FineStep = 5;

    int ViewStart() const { return m_viewStart; }
    /// Cut down to a whole hour, and kept so that the ruler ends within the day.
    void SetViewStart(int minute);
    void ShowEarlier() { SetViewStart(m_viewStart - MinutesPerHour); }
    void ShowLater() { SetViewStart(m_viewStart + MinutesPerHour); }

    int XOfTime(int minute) const;
    /// The ruler between the two buttons that scroll it.
    QLayout* WithScrollButtons();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    enum class PointerShape { Whole, LeftHalf, RightHalf };

    explicit TimeRuler(QWidget* parent);

    static int StepBefore(int minute) { return RoundTime(minute - FineStep, Rounding::Up, FineStep); }
    static int StepAfter(int minute) { return RoundTime(minute + FineStep, Rounding::Down, FineStep); }

    /// Scrolls by as few hours as it takes.
    void ShowTime(int minute);
    int TimeAt(int x, int step) const;
    bool IsGrip(const QMouseEvent& press) const;

    /// Draws beneath the scale's marks.
    virtual void PaintPointers(QPainter& painter) const = 0;
    void DrawPointer(QPainter& painter, int minute, PointerShape shape) const;
    void DrawSpan(QPainter& painter, int start, int end) const;

    void paintEvent(QPaintEvent* event) override;

private:
    int PixelsPerHour() const;
    int LeftMargin() const;
    int LineY() const;
    void PaintScale(QPainter& painter) const;

    int m_viewStart = 0;
};
