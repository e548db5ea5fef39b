/*
 * Supplies the one-day grid with a column for each attendee. A box is a column on screen, and
 * adding FirstColumn to it gives the index into the schedule's attendees. The attendees and their
 * busy times are read from the board at each call, and the pane itself keeps only how far it is
 * scrolled.
 */
#include "views/teamboard/OXOTDayPane.h"

#include "ui/Theme.h"
#include "viewkit/panes/OXScrollBar.h"
#include "views/teamboard/OXOpentimeView.h"

namespace {

constexpr int ColumnCharacters = 14;

} // namespace

OXOTDayPane::OXOTDayPane(OXOpentimeView& view, QWidget* parent)
    : OXOpentimePane(view, Id, ColumnCharacters, parent)
{
}

int OXOTDayPane::LastColumn() const
{
    // Without attendees this is 0 rather than -1, since std::clamp in ScrollColumnsTo needs an
    // upper bound that is not below the lower.
    return std::max(Board().Schedule().AttendeeCount() - 1, 0);
}

/// Attendees may have been deleted since the pane was scrolled.
int OXOTDayPane::FirstColumn() const
{
    return std::min(m_firstColumn, LastColumn());
}

std::optional<TeamColumn> OXOTDayPane::ColumnOf(int box) const
{
    const TeamSchedule& schedule = Board().Schedule();
    // Boxes to the right of the last attendee have no column. HeaderOf and TakesClicks index
    // directly, so they are for boxes that have one.
    if (FirstColumn() + box >= schedule.AttendeeCount())
        return std::nullopt;
    return TeamColumn{Board().ViewDate().StartOfDay(), schedule.Attendees()[FirstColumn() + box].item};
}

OXOpentimePane::Header OXOTDayPane::HeaderOf(int box) const
{
    const OXAttendee& attendee = Board().Schedule().Attendees()[FirstColumn() + box];
    return {.text = attendee.name, .pressed = attendee.included};
}

OXOpentimePane::Bars OXOTDayPane::BarsOf(int box) const
{
    const BusyDay day = Board().Schedule().DayOf(FirstColumn() + box, Board().ViewDate());
    const int width = FullBarWidth();
    Bars bars;
    for (int slice = 0; slice < SlicesPerDay; ++slice) {
        // A conflict shows only on a slice that is also busy; free slices keep the default bar.
        if (day.busy[slice])
            bars[slice] = {width, day.conflicts[slice] ? Theme::Red : Theme::Cover};
    }
    return bars;
}

void OXOTDayPane::PressHeader(int box)
{
    Board().ToggleAttendee(FirstColumn() + box);
}

bool OXOTDayPane::TakesClicks(int box) const
{
    return Board().Schedule().Attendees()[FirstColumn() + box].included;
}

void OXOTDayPane::ScrollColumns(ScrollStep step)
{
    ScrollColumnsTo(FirstColumn() + ScrollDistance(step, WholeBoxCount(), LastColumn()));
}

void OXOTDayPane::ScrollColumnsTo(int position)
{
    m_firstColumn = std::clamp(position, 0, LastColumn());
    RefreshWindow();
}

int OXOTDayPane::SetUpColumnBar(QScrollBar& bar) const
{
    // A pane that is already scrolled keeps its bar even if everyone would fit, so that the user
    // can get back. With 6 attendees, 8 boxes and first column 2, the bar still runs from 0 to 5.
    const bool scrolls = Board().Schedule().AttendeeCount() > WholeBoxCount() || FirstColumn() > 0;
    bar.setRange(0, scrolls ? LastColumn() : 0);
    bar.setPageStep(WholeBoxCount());
    bar.setEnabled(scrolls);
    return FirstColumn();
}

QString OXOTDayPane::ColumnTipText(int position) const
{
    const std::vector<OXAttendee>& attendees = Board().Schedule().Attendees();
    return position < std::ssize(attendees) ? attendees[position].name : QString();
}
