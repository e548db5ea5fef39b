// One month of the calendar, in which the user moves with the keys and chooses with a click or Enter.
#pragma once

#include "controls/calendar/OXCalendar.h"

#include <QWidget>

class OXCalControl : public QWidget {
    Q_OBJECT

public:
    /// `cellPadding` is the room around a day's number, in pixels.
    OXCalControl(OtherMonthDays otherMonthDays, int cellPadding, QWidget* parent = nullptr);

    /// At the start of its day.
    PackedDateTime Date() const { return m_calendar.CurrentDate(); }
    /// Shows the date's month. Like the other setters it sends no signal.
    void SetDate(PackedDateTime date);
    /// Slides the weeks only when the date would be out of sight.
    void ScrollWeeks(int weeks);
    void SetShowMark(bool show);
    /// Returns whether the key is one that moves the date, and then signals DateChanged.
    bool HandleKey(int key);

    QRect DayRect(PackedDateTime day) const { return m_calendar.DayRect(day); }
    std::optional<PackedDateTime> DateAtPoint(QPoint point) const { return m_calendar.DateAtPoint(point); }
    /// Outlines the day under a dragged entry.
    void SetDropDay(std::optional<PackedDateTime> day);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user moved to a date.
    void DateChanged(PackedDateTime date);
    /// The user released the mouse button on the current date, or pressed and released Enter.
    void DateChosen(PackedDateTime date);

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    OXCalendar m_calendar;
    int m_cellPadding;
    std::optional<PackedDateTime> m_dropDay;
    /// The release of an Enter that opened the calendar must not choose a date.
    bool m_enterDown = false;
};

/// "February 1996".
QString MonthCaption(PackedDateTime date);
