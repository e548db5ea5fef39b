/*
 * Shows the entries behind one column of the board in a small window with a schedule list. The
 * board creates it with a column and an hour; the column decides whose entries the collector
 * takes, and the hour where the list starts. Query, font and attendees come from the board, so the
 * window has to go before the board does. New and dropped entries are turned into a column and a
 * time and handed back to the board, which does the actual work.
 */
#include "views/teamboard/OXOpentimeBrowseView.h"

#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "views/planner/OXSchedPane.h"
#include "views/planner/OXSchedScrollBar.h"
#include "views/teamboard/OXOpentimeView.h"

namespace {

// In characters.
constexpr int WindowWidth = 56;
constexpr int BeginTimeWidth = 7;
constexpr int EndTimeWidth = 8;
constexpr int WhoWidth = 12;

constexpr int WindowLines = 15;

} // namespace

OXOpentimeBrowseView::OXOpentimeBrowseView(OXOpentimeView& view, const TeamColumn& column, int hour)
    : OXBrowseView(view, column.day)
    , m_view(view)
    , m_column(column)
    , m_startMinute(hour * MinutesPerHour)
{
    // A column without an attendee stands for all of them, and the window then keeps the title
    // that the base gives it.
    if (column.attendee)
        SetTitle(FormatDate(column.day) + " - " + view.Query().Database().WhoCat().GetName(*column.attendee));
}

OXSchedPane& OXOpentimeBrowseView::SchedulePane() const
{
    // The cast holds because CreatePane makes no other kind of pane.
    return static_cast<OXSchedPane&>(Pane());
}

KVViewQuery& OXOpentimeBrowseView::Query()
{
    return m_view.EntryQuery();
}

QFont OXOpentimeBrowseView::ListFont() const
{
    return m_view.ListFont();
}

QSize OXOpentimeBrowseView::sizeHint() const
{
    return {CharacterWidth(WindowWidth), WindowLines * QFontMetrics(ListFont()).lineSpacing()};
}

OXViewPane* OXOpentimeBrowseView::CreatePane(int paneId, QWidget* parent)
{
    auto* pane = new OXSchedPane(*this, paneId, parent);
    // The collector needs its people before it first reads entries; RedrawPanes renews them later.
    pane->Collector().SetAttendees(m_view.Schedule().PeopleOf(m_column));
    return pane;
}

OXScrollBar* OXOpentimeBrowseView::CreateScrollBar(OXViewPane& pane)
{
    return new OXSchedScrollBar(pane);
}

void OXOpentimeBrowseView::SetUpColumns(OXViewPane& pane)
{
    pane.AddPaneColumn({.key = FieldCode::BeginTime, .width = CharacterWidth(BeginTimeWidth), .isInline = true});
    pane.AddPaneColumn({.key = FieldCode::EndTime, .width = CharacterWidth(EndTimeWidth), .isInline = true});
    // The names are left out when the window belongs to one attendee, as they would repeat the
    // title.
    if (ShowsWhoColumn() && !Attendee())
        pane.AddPaneColumn({.key = FieldCode::Who, .width = CharacterWidth(WhoWidth), .isInline = true});
    pane.AddPaneColumn({.key = FieldCode::FirstLine});
}

void OXOpentimeBrowseView::SetKeyToStart(int, OXKey& key) const
{
    // Turns the hour that was zoomed into a key of the list: hour 9 was stored as minute 540.
    key = SchedulePane().KeyOfSlice(m_startMinute);
}

void OXOpentimeBrowseView::RedrawPanes()
{
    // The board's attendees may have changed since the last drawing, so the collector gets them
    // before the base redraws from it.
    Pane().Collector().SetAttendees(m_view.Schedule().PeopleOf(m_column));
    OXBrowseView::RedrawPanes();
}

void OXOpentimeBrowseView::AddEntry(int, std::optional<int> beginMinute, std::optional<int> endMinute)
{
    if (!beginMinute)
        return;
    // Without an end the entry lasts one time slice of the pane. The begin is rounded down to a
    // quarter hour: minute 550, ten past nine, becomes slice 36, which starts at nine.
    const int end = endMinute.value_or(*beginMinute + SchedulePane().TimeSlice());
    m_view.AddFromSelection({m_column, {*beginMinute / MinutesPerSlice, SlicesFor(end)}});
}

std::optional<int> OXOpentimeBrowseView::MinuteAtScreenPoint(QPoint point) const
{
    return SchedulePane().MinuteAtPoint(Pane().mapFromGlobal(point));
}

DropEffect OXOpentimeBrowseView::CanDrop(const EntryDrag& drag)
{
    // A point that has no minute in the list refuses the drop; DropEntry looks the minute up again
    // and cancels in the same case.
    return MinuteAtScreenPoint(drag.screenPoint) ? TeamDropEffect(drag.entry.type) : DropEffect::Refused;
}

Result OXOpentimeBrowseView::DropEntry(const EntryDrag& drag)
{
    const std::optional<int> minute = MinuteAtScreenPoint(drag.screenPoint);
    return minute ? m_view.DropInColumn(drag.entry, m_column, *minute) : Result::Cancelled;
}
