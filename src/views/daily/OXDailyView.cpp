/*
 * Lays out one day as four panes on two facing pages and connects them to the entry rules in
 * DailyEntries. Pane ids are the values of DailyPane and index the table of titles, collectors and
 * columns. A drag over the view is turned into a DailySpot by SpotAt, both for the feedback and
 * for the drop itself, so the two judge the same place. Each page is split by a divider whose
 * position passes through DividerFraction for layout and saving, whatever form it was stored in.
 */
#include "views/daily/OXDailyView.h"

#include "engine/format/Formatting.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"
#include "viewkit/page/CaptionBar.h"
#include "views/daily/DailyEntries.h"
#include "views/planner/OXSchedPane.h"
#include "views/planner/OXSchedScrollBar.h"

namespace {

// What sets the panes apart, looked up by pane id.
struct PaneInfo {
    const char* title;
    CollectorKind kind;
    bool hasPriorityBar;
    std::vector<OXPaneColumn> fields;
};

// The rows must stay in the order of DailyPane, since the id is used as the index without a check.
const PaneInfo PaneInfos[DailyPaneCount] = {
    {"Schedule", CollectorKind::TimedSchedule, false, {{.key = FieldCode::BeginTime}, {.key = FieldCode::EndTime}}},
    {"To Do", CollectorKind::ToDo, true, {{.key = FieldCode::Date, .text = Theme::Red}}},
    {"Upcoming", CollectorKind::Upcoming, false, {{.key = FieldCode::Date}}},
    {"Diary & Work Record", CollectorKind::WorkRecord, true, {{.key = FieldCode::Amount}}},
};

// One split between an upper and a lower pane. The settings keep its position under the key.
struct DividerInfo {
    DailyPane paneBelow;
    const char* settingsKey;
};

/// The left one, then the right one.
constexpr DividerInfo Dividers[] = {{DailyPane::Upcoming, "UpcomingTop"}, {DailyPane::WorkRecord, "WorkRecordTop"}};
constexpr double DefaultDivider = 2.0 / 3;
constexpr int DividerClearance = 3;

bool Is(int paneId, DailyPane pane)
{
    return paneId == static_cast<int>(pane);
}

} // namespace

OXDailyView::OXDailyView()
    : FacingPagesView({.type = ViewType::DailyPlanner,
                       .help = help::DailyPlanner,
                       .paneCount = DailyPaneCount,
                       .displayButtons = DateDisplayItems({Command::LessTimeResolution, Command::MoreTimeResolution})})
{
    SetupPages(DailyPaneCount, {1, "Move backward by one day", "Move forward by one day"});
    for (int divider = 0; divider < std::ssize(Dividers); ++divider) {
        // The caption bar of the lower pane is the handle of its divider. The index is captured by
        // value, because the loop variable is gone by the time of a drag.
        CaptionBar& bar = CaptionOf(static_cast<int>(Dividers[divider].paneBelow));
        bar.EnableDragging();
        connect(&bar, &CaptionBar::Dragged, this, [this, divider](QPoint point) { DragDivider(divider, point); });
    }
}

QString OXDailyView::Caption() const
{
    return FacingPagesView::Caption() + " - " + FormatDate(ViewDate(), DateStyle::WithWeekday);
}

// The panes

OXViewPane* OXDailyView::CreatePane(int paneId, QWidget* parent)
{
    if (Is(paneId, DailyPane::Schedule))
        return new OXSchedPane(*this, paneId, parent);
    return FacingPagesView::CreatePane(paneId, parent);
}

OXScrollBar* OXDailyView::CreateScrollBar(OXViewPane& pane)
{
    return Is(pane.PaneId(), DailyPane::Schedule) ? new OXSchedScrollBar(pane) : FacingPagesView::CreateScrollBar(pane);
}

OXSchedPane& OXDailyView::SchedulePane() const
{
    // The cast relies on CreatePane, which makes an OXSchedPane for this id.
    return static_cast<OXSchedPane&>(PaneOf(DailyPane::Schedule));
}

QString OXDailyView::TitleOfPane(int paneId) const
{
    return PaneInfos[paneId].title;
}

CollectorKind OXDailyView::GetPaneSortKind(int paneId) const
{
    return PaneInfos[paneId].kind;
}

bool OXDailyView::IsPaneDescending(int paneId) const
{
    // To Do is the one pane that runs in descending order.
    return Is(paneId, DailyPane::ToDo);
}

void OXDailyView::SetUpColumns(OXViewPane& pane)
{
    const PaneInfo& info = PaneInfos[pane.PaneId()];
    if (info.hasPriorityBar)
        pane.AddPriorityBar();
    AddRunningColumns(pane, info.fields);
}

void OXDailyView::SetKeyToStart(int paneId, OXKey& key) const
{
    // Leaves the key as it came for the other panes and for a schedule without slices.
    if (!Is(paneId, DailyPane::Schedule) || !SchedulePane().HasSlices())
        return;
    const PackedDateTime now = DateToday();
    // Today's page opens at the present time, any other day at the start of business hours.
    key = SchedulePane().StartKeyAt(IsSameDay(now, ViewDate()) ? now.Minute() : Preferences().GetBusinessDayStart());
}

void OXDailyView::EvCommand(Command command)
{
    if (command == Command::LessTimeResolution || command == Command::MoreTimeResolution)
        ChangeTimeScale(command);
    else
        FacingPagesView::EvCommand(command);
}

void OXDailyView::ChangeTimeScale(Command command)
{
    OXSchedPane& schedule = SchedulePane();
    const bool wasOnListedItem = !schedule.HasSlices() && schedule.FocusEntryId() != NoEntry;
    // Taken before the resolution changes, since the focused item belongs to the old list. With an
    // item at 14:20 focused, minute 860 is remembered and the new slices open at the one for that
    // minute. NoTime is never used for this, as the reload needs the same condition.
    const int focusMinute = wasOnListedItem ? schedule.FocusItem()->key->date.Minute() : NoTime;
    schedule.ChangeTimeResolution(command);
    if (wasOnListedItem && schedule.HasSlices())
        schedule.ReloadAtItem(schedule.KeyOfSlice(focusMinute));
}

// Adding and dropping

void OXDailyView::AddEntry(int paneId, std::optional<int> beginMinute, std::optional<int> endMinute)
{
    // From 9:00 to 10:30 gives 630 - 540 = 90 minutes. If either end is missing, the length is
    // that of the schedule's slice.
    const int minutes = beginMinute && endMinute ? *endMinute - *beginMinute : SchedulePane().TimeSlice();
    AddFromDaily(Query(), {DailyPane(paneId), ViewDate().WithMinute(beginMinute.value_or(NoTime)), minutes});
}

std::optional<DailySpot> OXDailyView::SpotAt(QPoint screenPoint) const
{
    // A point outside the panes is no spot, which CanDrop and DropEntry treat as a refusal.
    const OXViewPane* pane = PaneAtScreenPoint(screenPoint);
    if (!pane)
        return std::nullopt;
    const OXSchedPane& schedule = SchedulePane();
    // The other panes take a day without a time, and the spot's length stays 0.
    if (pane != &schedule)
        return DailySpot{DailyPane(pane->PaneId()), ViewDate().WithMinute(NoTime)};

    // Without slices, an item that is dropped keeps its time, and anything else begins with the item under it.
    const std::optional<int> minute = schedule.MinuteAtPoint(schedule.mapFromGlobal(screenPoint));
    // With slices, a point that has no minute is not a place to drop. Without them it still is
    // one, and the spot then has no time.
    if (!minute && schedule.HasSlices())
        return std::nullopt;
    return DailySpot{DailyPane::Schedule, ViewDate().WithMinute(minute.value_or(NoTime)), schedule.TimeSlice()};
}

DropEffect OXDailyView::CanDrop(const EntryDrag& drag)
{
    const std::optional<DailySpot> spot = SpotAt(drag.screenPoint);
    return spot ? DailyDropEffect(*spot, drag.entry.type) : DropEffect::Refused;
}

Result OXDailyView::DropEntry(const EntryDrag& drag)
{
    const std::optional<DailySpot> spot = SpotAt(drag.screenPoint);
    const Result result = spot ? DropOnDaily(Query().Database(), drag.entry, *spot) : Result::Cancelled;
    // Only an entry in use is explained to the user here, and it is then reported as cancelled.
    // Any other result goes back to the caller unchanged.
    if (result != Result::EntryInUse)
        return result;
    ShowInformation("Unable to move 1 entry(s) - entry in use.");
    return Result::Cancelled;
}

// The dividers

FacingPagesView::PanePlace OXDailyView::PlaceOfPane(int paneId) const
{
    // Schedule lies above Upcoming on the left page, To Do above the work record on the right.
    const bool left = Is(paneId, DailyPane::Schedule) || Is(paneId, DailyPane::Upcoming);
    const int divider = left ? 0 : 1;
    const Side side = left ? Side::Left : Side::Right;
    // Both panes of a page use the same fraction, so the lower one begins exactly where the upper
    // one ends.
    if (Is(paneId, Dividers[divider].paneBelow))
        return {side, DividerFraction(divider), 1};
    return {side, 0, DividerFraction(divider)};
}

double OXDailyView::DividerFraction(int divider) const
{
    const double value = m_dividers[divider];
    // Values below 1 are fractions, others are pixels: 300 in a view 600 high becomes 0.5. An
    // unset 0, or 700 pixels in that same view, falls outside the range and gives the default of
    // two thirds. The max() prevents a division by zero before the view has a height.
    const double fraction = value < 1 ? value : value / std::max(widget()->height(), 1);
    return fraction > 0 && fraction < 1 ? fraction : DefaultDivider;
}

void OXDailyView::DragDivider(int divider, QPoint screenTopLeft)
{
    const QRect area = Page().PaneArea();
    // Room for a caption and a little more, kept free at both ends so that neither pane can be
    // dragged out of sight.
    const int margin = CaptionOf(0).sizeHint().height() + DividerClearance;
    // In an area lower than two margins the bounds of std::clamp would cross, which it does not
    // allow.
    if (EnlargedPane() || area.height() < 2 * margin)
        return;
    const int top = Page().mapFromGlobal(screenTopLeft).y() - area.top();
    // With an area of 600 and a margin of 23, a drag to 590 stops at 577 and stores about 0.96. As
    // a fraction, the position survives a change of the window's size.
    m_dividers[divider] = static_cast<double>(std::clamp(top, margin, area.height() - margin)) / area.height();
    LayoutPanes();
}

void OXDailyView::LoadOwnSettings(OXInitFile& settings)
{
    for (int divider = 0; divider < std::ssize(Dividers); ++divider) {
        // A missing key leaves the divider as it is, and text that is no number becomes 0, which
        // DividerFraction replaces with the default.
        if (const std::optional<QString> text = settings.ReadString(Dividers[divider].settingsKey))
            m_dividers[divider] = text->toDouble();
    }
    FacingPagesView::LoadOwnSettings(settings);
}

void OXDailyView::SaveOwnSettings(OXInitFile& settings) const
{
    FacingPagesView::SaveOwnSettings(settings);
    for (int divider = 0; divider < std::ssize(Dividers); ++divider)
        settings.WriteString(Dividers[divider].settingsKey, QString::number(DividerFraction(divider), 'f'));
}
