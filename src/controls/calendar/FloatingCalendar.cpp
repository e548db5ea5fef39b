/*
 * Links a calendar window to the view that was active last and shows each chosen or stepped date
 * there. Show keeps to one visible calendar per main window.
 */
#include "controls/calendar/FloatingCalendar.h"

#include "os/Clock.h"
#include "shell/Shell.h"

void FloatingCalendar::Show(QWidget& mainWindow)
{
    // One that was just closed is still there, hidden, until the event loop deletes it.
    for (FloatingCalendar* calendar : mainWindow.findChildren<FloatingCalendar*>(Qt::FindDirectChildrenOnly)) {
        if (calendar->isVisible()) {
            BringToTop(*calendar);
            return;
        }
    }
    (new FloatingCalendar(&mainWindow))->show();
}

FloatingCalendar::FloatingCalendar(QWidget* parent)
    : OXCalendarDlg(parent, DateToday())
{
    // Show keeps no pointer to the new window, so closing it must delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    AcceptDropsOn(Calendar());
    FollowActiveView();
    connect(&Views(), &ViewList::ActiveViewChanged, this, &FloatingCalendar::FollowActiveView);
    // Another database may have other holidays, which colour the days.
    connect(&Shell::Instance(), &Shell::DatabaseChanged, this, qOverload<>(&QWidget::update));
}

void FloatingCalendar::FollowActiveView()
{
    // With no active view the last link stays.
    if (View* view = ActiveView())
        m_linkedView = view;
}

void FloatingCalendar::MoveLinkedView()
{
    // The linked view may be destroyed, so its pointer is only compared until it is found among
    // the open ones.
    const std::vector<View*> open = Views().All();
    if (std::ranges::find(open, m_linkedView) != open.end())
        m_linkedView->ShowDate(Date());
}
