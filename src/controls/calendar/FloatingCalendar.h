// The calendar of the Tools menu: it stays open, moves the topmost view to the chosen day, and takes drops.
#pragma once

#include "controls/calendar/CalendarDropTarget.h"
#include "controls/calendar/OXCalendarDlg.h"

class View;

class FloatingCalendar : public OXCalendarDlg, public CalendarDropTarget {
    Q_OBJECT

public:
    /// Opens the calendar over the main window, or brings up the one that is open.
    static void Show(QWidget& mainWindow);

private:
    explicit FloatingCalendar(QWidget* parent);

    void OnDateChosen() override { MoveLinkedView(); }
    void OnDateStepped() override { MoveLinkedView(); }
    void FollowActiveView();
    void MoveLinkedView();

    /// The view that was active last. It may have closed since.
    View* m_linkedView = nullptr;
};
