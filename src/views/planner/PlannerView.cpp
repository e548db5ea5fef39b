/*
 * Keeps the view's date, the calendar beside its page and the keyboard in step. A date settled in
 * the calendar arrives at ShowDate, which stores it, moves the calendar and then has the subclass
 * move its panes through MoveToDate. The active pane decides where keys go, and null stands for
 * the calendar; Tab, clicks on the calendar and hiding it all work through that one state.
 */
#include "views/planner/PlannerView.h"

#include "controls/calendar/OXCalendarPane.h"
#include "engine/settings/OXInitFile.h"
#include "ui/KVPreferences.h"
#include "viewkit/panes/OXViewPane.h"

#include <QKeyEvent>

namespace {

constexpr char ShowCalendarKey[] = "ShowCalendar";

} // namespace

PlannerView::PlannerView(ViewDescription description)
    : OXViewWindow(std::move(description))
    , m_calendar(new OXCalendarPane(ViewDate(), widget()))
{
    AddBesidePage(m_calendar, Qt::LeftEdge);
    m_calendar->show();
    connect(m_calendar, &OXCalendarPane::DateSettled, this, &PlannerView::ShowDate);
    connect(m_calendar, &OXCalendarPane::Clicked, this, [this] { FocusPane(nullptr); });
    // The holidays or the first day of the week may have changed.
    connect(this, &OXViewWindow::Redrawn, m_calendar, qOverload<>(&QWidget::update));
}

QFont PlannerView::ListFont() const
{
    return Preferences().GetDailyWeeklyFont();
}

void PlannerView::ShowDate(PackedDateTime date)
{
    // An invalid date leaves the view, the calendar and the caption as they were.
    if (!date.IsValid())
        return;
    FollowDate(date);
    // MoveToDate comes after FollowDate because it works from the ViewDate that FollowDate sets.
    MoveToDate();
    UpdateCaption();
}

void PlannerView::FollowDate(PackedDateTime date)
{
    SetViewDate(date.WithMinute(NoTime));
    m_calendar->FollowDate(date);
}

// Showing and hiding the calendar

bool PlannerView::IsCalendarShown() const
{
    // isHidden tells whether the calendar itself was hidden. isVisible would also be false while
    // the window around it is not shown, and SaveOwnSettings would then store the wrong choice.
    return !m_calendar->isHidden();
}

void PlannerView::ToggleCalendarPane()
{
    m_calendar->setHidden(IsCalendarShown());
    // Without an active pane the keyboard was the calendar's. Once that is hidden, TabStops no
    // longer lists null, so in an active view the step lands on the first visible pane.
    if (!ActivePane())
        focusNextPrevChild(true);
}

void PlannerView::EvCommand(Command command)
{
    if (command == Command::ToggleCalendarPane)
        ToggleCalendarPane();
    else
        OXViewWindow::EvCommand(command);
}

void PlannerView::UpdateViewMenus(ViewMenus& menus) const
{
    menus.SetText(Command::ToggleCalendarPane, IsCalendarShown() ? "Hide &Calendar" : "Show &Calendar");
}

void PlannerView::LoadOwnSettings(OXInitFile& settings)
{
    m_calendar->setVisible(settings.ReadBool(ShowCalendarKey).value_or(IsCalendarShown()));
}

void PlannerView::SaveOwnSettings(OXInitFile& settings) const
{
    settings.WriteBool(ShowCalendarKey, IsCalendarShown());
}

// The keyboard

void PlannerView::SetActivePane(OXViewPane* pane)
{
    OXViewWindow::SetActivePane(pane);
    m_calendar->SetHighlighted(pane == nullptr);
}

void PlannerView::FocusPane(OXViewPane* pane)
{
    SetActivePane(pane);
    // In a view that is not active the pane is only noted, and the Qt focus stays where it is.
    if (IsActiveView())
        OnViewFocus();
}

void PlannerView::OnViewFocus()
{
    if (ActivePane())
        OXViewWindow::OnViewFocus();
    else
        Page().setFocus(); // It takes no keys, so they all come to keyPressEvent.
}

std::vector<OXViewPane*> PlannerView::TabStops() const
{
    std::vector<OXViewPane*> stops = Panes();
    std::erase_if(stops, [](const OXViewPane* pane) { return pane->isHidden(); });
    if (IsCalendarShown())
        stops.push_back(nullptr);
    return stops;
}

bool PlannerView::focusNextPrevChild(bool next)
{
    // Qt also calls this when it hides the window for a moment in order to maximize it. The keyboard stays where it
    // is, for in the weekly planner another pane would be another day.
    if (!isVisible())
        return true;
    std::vector<OXViewPane*> stops = TabStops();
    if (isMinimized() || !IsActiveView() || stops.empty())
        return OXViewWindow::focusNextPrevChild(next);

    if (!next)
        std::ranges::reverse(stops);
    auto stop = std::ranges::find(stops, ActivePane());
    // With panes A and B and the calendar shown, the stops are A, B, null: B leads to the
    // calendar, and the calendar wraps round to A. An active pane that is not among the stops also
    // leads to the first one.
    if (stop == stops.end() || ++stop == stops.end())
        stop = stops.begin();
    FocusPane(*stop);
    return true;
}

void PlannerView::keyPressEvent(QKeyEvent* event)
{
    // HandleCalendarKey acts on the key, so it has to be the last test: it may run only when the
    // calendar has the keyboard. A key that it does not use goes on to the base class.
    if (ActivePane() || isMinimized() || keyboardGrabber() == this || !HandleCalendarKey(*event))
        OXViewWindow::keyPressEvent(event);
}

bool PlannerView::HandleCalendarKey(const QKeyEvent& event)
{
    const bool sizesEntries = event.key() == Qt::Key_Plus || event.key() == Qt::Key_Minus;
    // Plus and minus on the keypad go to the pane even though the calendar has the keyboard; those
    // on the main keys go to the calendar.
    if (sizesEntries && event.modifiers().testFlag(Qt::KeypadModifier))
        return Pane().HandleKey(event);
    return m_calendar->KeyDown(event.key());
}

RibbonItems DateDisplayItems(const RibbonItems& moreItems)
{
    using enum Command;
    RibbonItems items{MonthBack, WeekBack, Today, WeekForward, MonthForward, Separator, ShrinkEntries, GrowEntries};
    items.insert(items.end(), moreItems.begin(), moreItems.end());
    return items;
}
