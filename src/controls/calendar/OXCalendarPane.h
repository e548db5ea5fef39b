// The calendar column of the planners: the current day in large figures above three months.
#pragma once

#include "controls/calendar/CalendarDropTarget.h"

#include <QTimer>
#include <QWidget>

#include <array>

/// It never takes the focus: its view passes keys to KeyDown. sizeHint gives its width; it shows the months that fit.
class OXCalendarPane : public QWidget, public CalendarDropTarget {
    Q_OBJECT

public:
    static constexpr int MonthCount = 3;

    OXCalendarPane(PackedDateTime date, QWidget* parent);

    /// At the start of its day.
    PackedDateTime Date() const { return m_date; }
    /// Marks the date. DateSettled follows, as it does after the user's own changes.
    void SetDate(PackedDateTime date);
    /// Marks a date that the view shows already: nothing follows, and a pending DateSettled is dropped.
    void FollowDate(PackedDateTime date);
    /// Moves the date by a key of the calendar, and shows it in the first month. Returns whether the key moves dates;
    /// any other key changes nothing.
    bool KeyDown(int key);
    /// Lights the day's number, while the view sends its keys here.
    void SetHighlighted(bool highlighted);

    OXCalControl& Month(int place) const { return *m_months[place]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {sizeHint().width(), 0}; }

signals:
    /// The date has stayed the same for a quarter of a second, and the view should go to it.
    void DateSettled(PackedDateTime date);
    /// The user pressed a mouse button in the pane.
    void Clicked();

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int PlaceFor(PackedDateTime date) const;
    void Arrange(PackedDateTime date, int place);
    void OnMonthNotify(int place, PackedDateTime date);

    int HeaderHeight() const;
    QRect MonthRect(int place) const;
    bool Fits(int place) const;
    void PaintInfo(QPainter& painter) const;
    void PaintMonthCaptions(QPainter& painter) const;

    std::array<OXCalControl*, MonthCount> m_months{};
    PackedDateTime m_date;
    int m_markedPlace = 0;
    bool m_highlighted = false;
    QTimer m_settleTimer;
};
