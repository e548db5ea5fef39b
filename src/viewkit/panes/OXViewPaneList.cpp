// How the pane reads its list and moves through it.
#include "engine/OXDatabase.h"
#include "engine/ReadPass.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "ui/OXThermoDialogBase.h"
#include "viewkit/panes/OXScrollBar.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneHost.h"
#include "viewkit/panes/PaneSelection.h"
#include "viewkit/render/OXOutputEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace {

/// A count goes on in steps, each a read of its own of a millisecond or two, for up to this long at a time, and then
/// pauses so that input and painting come first: a whole list of a million rows is counted in a second or so, where
/// a pause after every step drew the count out over several.
constexpr int CountingSliceMs = 6;
constexpr int CountingPauseMs = 2;

/// The panes that wait to count on, in turn: one slice, and then the pause for everything else, however many lists
/// count at once. Only the main thread counts.
std::deque<QPointer<OXViewPane>>& PanesInTurn()
{
    static std::deque<QPointer<OXViewPane>> panes;
    return panes;
}
bool turnDue = false;
/// A pane that has just read its screen paints it before any list counts on: a view opens as quickly as if nothing
/// counted.
constexpr int PaintsFirstMs = 12;
QElapsedTimer& SinceLastFill()
{
    static QElapsedTimer since;
    return since;
}

/// Whether an item drawn with these options on that day would look as one drawn by `output`.
bool SameRendering(const OXOutputEntry& output, const RenderOptions& options, PackedDateTime today)
{
    const RenderOptions& now = output.Options();
    // The day shown matters only to the daily planner's items, and the timeline's follows its focus. Today's date
    // marks what is overdue and counts the days on a list; the days' count turns at the minute an entry was made,
    // which a list that nothing changes does not follow either.
    const bool samePage = now.viewType != ViewType::DailyPlanner || now.viewDate == options.viewDate;
    return now.font == options.font && now.viewType == options.viewType && samePage &&
           now.showsAddresses == options.showsAddresses && now.sortedByName == options.sortedByName &&
           IsSameDay(output.Today(), today);
}

RenderOptions RenderOptionsOf(const PaneHost& host)
{
    return {.font = host.ListFont(),
            .viewType = host.GetViewType(),
            .viewDate = host.ViewDate(),
            .showsAddresses = host.ShowsAddresses(),
            .sortedByName = host.Mode() == Command::SortAddressByName};
}

} // namespace

void OXViewPane::CreateCollector()
{
    if (m_collector)
        m_selection->FinishBeforeTheListGoes();
    m_descending = m_host.IsPaneDescending(m_paneId);
    m_collector = std::make_unique<OXEntryCollector>(m_host.GetPaneSortKind(m_paneId), m_host.Query());
    m_collector->SetShowsBusyTime(true);
    m_collector->SetGrouping(m_grouping, CollectorDirection(Direction::Forward));
    m_shownRevision.reset();
    m_top = FirstKey();
}

void OXViewPane::SetGrouping(Grouping grouping, bool on)
{
    if ((m_grouping == grouping) == on)
        return;
    m_grouping = on ? grouping : Grouping::None;
    m_collector->SetGrouping(m_grouping, CollectorDirection(Direction::Forward));
    ResetAndReload();
}

// The pane's own steps are for its screen: where a list not yet counted cannot tell a row without counting the rest,
// the screen shows what is told so far and fills in as the count goes on (CountSlice).
std::optional<OXKey> OXViewPane::SeekRow(const OXKey& key, Direction direction) const
{
    const auto screen = m_collector->ForTheScreen();
    return m_collector->SeekKey(key, CollectorDirection(direction));
}

std::optional<OXKey> OXViewPane::NextRow(const OXKey& key, Direction direction) const
{
    const auto screen = m_collector->ForTheScreen();
    return m_collector->NextEntry(key, CollectorDirection(direction));
}

void OXViewPane::Fill()
{
    if (m_kept)
        m_kept->rows = std::move(m_rows);
    FillList();
    if (ListsEntries()) {
        const auto held = m_collector->Open();
        OXDatabase& database = m_host.Query().Database();
        // Locking the file for each entry would cost more than reading it.
        const ReadPass reading(database);
        // Under the lock, the stamp is that of every item read now, and no older than the list's.
        const qint64 stamp = database.ChangeStamp();
        OXOutputEntry output(database, RenderOptionsOf(m_host));
        if (m_kept && m_shownRevision && stamp >= m_shownStamp && SameRendering(output, m_shownOptions, m_shownToday))
            m_kept->changed = ChangedSinceShown(stamp);
        else if (m_kept)
            m_kept->rows.clear();
        LoadItems(m_rows, output);
        m_shownOptions = output.Options();
        m_shownToday = output.Today();
        m_shownRevision = m_collector->Revision();
        m_shownStamp = stamp;
        SinceLastFill().start();
        // With the list held and the file locked as above: otherwise each of the scroll bar's questions would bring the
        // list up to date again, and lock the file for it.
        m_verticalBar->SyncWithPane();
        CountInSteps();
    } else {
        m_verticalBar->SyncWithPane();
    }
    update();
}

bool OXViewPane::HasListChanged() const
{
    return !ListsEntries() || !m_shownRevision || m_collector->Revision() != *m_shownRevision;
}

void OXViewPane::CountInSteps()
{
    // A screen not yet told in full needs the count too.
    const bool needed = m_verticalBar->CountsRows() || m_collector->AnsweredShort();
    if (m_countingAhead || !needed || m_collector->IsCounted())
        return;
    m_countingAhead = true;
    PanesInTurn().emplace_back(this);
    if (!std::exchange(turnDue, true))
        QTimer::singleShot(CountingPauseMs, qApp, &OXViewPane::CountInTurn);
}

void OXViewPane::CountInTurn()
{
    turnDue = false;
    if (OXThermoDialogBase::IsWorkInterrupted()) {
        // As every timer does, the count leaves the file alone while a long work lets events in, and goes on after.
        turnDue = true;
        QTimer::singleShot(CountingPauseMs, qApp, &OXViewPane::CountInTurn);
        return;
    }
    if (const QElapsedTimer& since = SinceLastFill(); since.isValid() && since.elapsed() < PaintsFirstMs) {
        turnDue = true;
        QTimer::singleShot(static_cast<int>(PaintsFirstMs - since.elapsed()), qApp, &OXViewPane::CountInTurn);
        return;
    }
    std::deque<QPointer<OXViewPane>>& panes = PanesInTurn();
    while (!panes.empty() && !panes.front())
        panes.pop_front();
    if (panes.empty())
        return;
    const QPointer<OXViewPane> pane = panes.front();
    panes.pop_front();
    pane->CountSlice();
    if (!panes.empty() && !std::exchange(turnDue, true))
        QTimer::singleShot(CountingPauseMs, qApp, &OXViewPane::CountInTurn);
}

void OXViewPane::CountSlice()
{
    m_countingAhead = false;
    // Held, the list is brought up to date once for the steps of a slice, not for each of them: outside
    // it, each would read the rights and the change stamp again, which cost more than the step.
    const auto held = m_collector->Open();
    QElapsedTimer slice;
    slice.start();
    bool counted = m_collector->CountOn();
    while (!counted && slice.elapsed() < CountingSliceMs)
        counted = m_collector->CountOn();
    // A screen that the count could not yet tell in full fills in as it tells more.
    if (HasListChanged()) {
        RefreshWindow();
    } else if (counted) {
        const ReadPass reading(m_host.Query().Database());
        m_verticalBar->SyncWithPane();
    }
    if (!counted)
        CountInSteps();
}

void OXViewPane::LoadItems(std::vector<OXCellLoc>& rows, OXOutputEntry& output)
{
    std::optional<OXKey> key = FirstForward(m_top);
    // Where the rows from the top are not told yet, the screen waits for them rather than show those before.
    if (!key && !m_collector->AnsweredShort())
        key = FirstBackward(m_top);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t place = 0; place < rows[row].items.size(); ++place) {
            if (!key)
                return;
            OXEntryLoc& item = rows[row].items[place];
            if (!TakeKeptItem(item, row, place, *key))
                LoadItem(item, *key, output);
            key = NextForward(*key);
        }
    }
}

bool OXViewPane::TakeKeptItem(OXEntryLoc& item, std::size_t row, std::size_t place, const OXKey& key)
{
    if (!m_kept || row >= m_kept->rows.size() || place >= m_kept->rows[row].items.size())
        return false;
    OXEntryLoc& kept = m_kept->rows[row].items[place];
    const auto sameBox = [](const OXFieldLoc& one, const OXFieldLoc& other) {
        return one.rect == other.rect && one.key == other.key;
    };
    const bool same = kept.key == key && kept.rect == item.rect && kept.partial == item.partial &&
                      std::ranges::equal(kept.boxes, item.boxes, sameBox) &&
                      (key.id == NoEntry || !std::ranges::binary_search(m_kept->changed, key.id));
    if (same)
        item = std::move(kept);
    return same;
}

void OXViewPane::LoadItem(OXEntryLoc& item, const OXKey& key, OXOutputEntry& output)
{
    item.key = key;
    // An entry that another program has just deleted leaves a blank line until the next refresh.
    if (key.id != NoEntry && output.Load(key) == Result::Ok)
        output.DrawLine(item);
}

void OXViewPane::RefreshWindow()
{
    const EntryId previousEntry = FocusEntryId();
    const std::optional<OXKey> previousKey = FocusItem() ? FocusItem()->key : std::nullopt;
    const bool fitted = m_listFitted;
    Fill();

    // A list that has just come to fit the pane is shown whole.
    if (!fitted && HasRowsAbove() && DoesListFit()) {
        m_top = FirstKey();
        Fill();
    }
    if (previousKey)
        m_focus = PlaceOfKey(*previousKey).value_or(m_focus);
    SettleFocus(previousEntry);
}

bool OXViewPane::DoesListFit() const
{
    return m_verticalBar->maximum() - m_verticalBar->minimum() < PageSize();
}

/// The key itself if it is still there; else a row of the same entry, which an edit may have moved.
std::optional<ItemPlace> OXViewPane::PlaceOfKey(const OXKey& key) const
{
    std::optional<ItemPlace> sameEntry;
    for (ItemPlace place{m_focus.row, 0}; ItemAt(place); ++place.item) {
        const OXEntryLoc& item = *ItemAt(place);
        if (item.key == key)
            return place;
        if (!sameEntry && item.HasEntry() && item.entry.id == key.id)
            sameEntry = place;
    }
    return sameEntry;
}

/// Ends every fill. The host is told last, as it may refresh the pane in turn.
void OXViewPane::SettleFocus(EntryId previousEntry)
{
    m_listFitted = DoesListFit();
    m_focus.row = std::clamp(m_focus.row, 0, std::max(static_cast<int>(m_rows.size()) - 1, 0));
    if (!FocusItem() || !FocusItem()->key)
        m_focus.item = LastListedItem(m_focus.row);

    emit Filled();
    if (FocusEntryId() != previousEntry && m_host.ActivePane() == this)
        m_host.EditFocusedEntryText();
}

int OXViewPane::LastListedItem(int row) const
{
    int last = 0;
    for (ItemPlace place{row, 0}; ItemAt(place); ++place.item) {
        if (ItemAt(place)->key && !ItemAt(place)->partial)
            last = place.item;
    }
    return last;
}

void OXViewPane::ResetAndReload()
{
    ReloadAt(StartKey());
}

OXKey OXViewPane::StartKey() const
{
    OXKey start = FirstKey();
    m_host.SetKeyToStart(m_paneId, start);
    if (m_grouping != Grouping::None && start != FirstKey())
        start.group = FirstForward(FirstKey()).value_or(start).group;
    return start;
}

std::vector<EntryId> OXViewPane::ChangedSinceShown(qint64 now) const
{
    std::vector<EntryId> changed = m_host.Query().Database().ChangesBetween(m_shownStamp, now);
    std::ranges::sort(changed);
    return changed;
}

bool OXViewPane::KeepRowsIfUnchanged(const OXKey& top)
{
    if (!ListsEntries() || !m_shownRevision)
        return false;
    const auto held = m_collector->Open();
    OXDatabase& database = m_host.Query().Database();
    const ReadPass reading(database);
    // Every change of an entry since the rows were read, by this program or another, even one the host has not
    // heard of yet: the list may have taken it in already.
    const qint64 stamp = database.ChangeStamp();
    // A log that began anew no longer tells what changed.
    if (stamp < m_shownStamp)
        return false;
    const std::vector<EntryId> changed = ChangedSinceShown(stamp);
    if (!SameRendering(OXOutputEntry(database, RenderOptionsOf(m_host)), m_shownOptions, m_shownToday))
        return false;
    // The walk of LoadItems, over the keys alone.
    std::optional<OXKey> key = FirstForward(top);
    if (!key && !m_collector->AnsweredShort())
        key = FirstBackward(top);
    for (const OXCellLoc& row : m_rows) {
        for (const OXEntryLoc& item : row.items) {
            if (item.key != key)
                return false;
            if (!key)
                continue;
            if (key->id != NoEntry && std::ranges::binary_search(changed, key->id))
                return false;
            key = NextForward(*key);
        }
    }
    // The rows are as the list shows them at its revision now, and as the file holds them at the stamp.
    m_shownRevision = m_collector->Revision();
    m_shownStamp = stamp;
    m_verticalBar->SyncWithPane();
    CountInSteps();
    return true;
}

void OXViewPane::RestartKeepingRows()
{
    m_kept = KeptRows{};
    const auto end = qScopeGuard([this] { m_kept.reset(); });
    ResetAndReload();
}

void OXViewPane::ReloadAtItem(OXKey key)
{
    const bool isPlace = key.id == NoEntry && key != FirstKey() && key != LastKey();
    if (m_grouping != Grouping::None && isPlace)
        key.group = TopKey().value_or(key).group;
    ReloadAt(key);
}

void OXViewPane::ReloadAt(const OXKey& key)
{
    const EntryId previousEntry = FocusEntryId();
    m_top = key;
    m_focus.item = 0;
    Fill();
    SettleFocus(previousEntry);
}

void OXViewPane::ScrollTo(const OXKey& key)
{
    const EntryId previousEntry = FocusEntryId();
    m_top = key;
    Fill();
    SettleFocus(previousEntry);
}

void OXViewPane::Step(int rows, Direction direction)
{
    const std::optional<OXKey> top = TopKey();
    if (!top)
        return;

    OXKey key = *top;
    {
        const auto held = m_collector->Open();
        for (int step = 0; step < rows; ++step)
            key = NextRow(key, direction).value_or(key);
    }
    if (key != *top)
        ScrollTo(key);
}

void OXViewPane::Scroll(ScrollStep step)
{
    if (!m_verticalBar->isEnabled())
        return;
    switch (step) {
    case ScrollStep::LineUp:
        return StepUp(1);
    case ScrollStep::LineDown:
        return StepDown(1);
    case ScrollStep::PageUp:
        // The row that was at the top stays in sight, at the bottom.
        return StepUp(std::max(PageSize() - 1, 1));
    case ScrollStep::PageDown:
        return StepDown(HasRowsBelow() ? PageSize() : 0);
    case ScrollStep::Top:
        return GoToStart();
    case ScrollStep::Bottom:
        return GoToEnd();
    }
}

void OXViewPane::ScrollToPosition(int position)
{
    if (const std::optional<OXKey> key = m_verticalBar->PositionToKey(position))
        ReloadAt(*key);
}

bool OXViewPane::CheckFocusEntry() const
{
    return !TopKey() || !m_verticalBar->isEnabled() || m_verticalBar->value() == m_verticalBar->minimum();
}

void OXViewPane::HoldAtStart()
{
    if (CheckFocusEntry())
        m_top = FirstKey();
}

std::optional<OXKey> OXViewPane::TopKey() const
{
    return ItemAt({}) ? ItemAt({})->key : std::nullopt;
}

std::optional<OXKey> OXViewPane::BottomKey() const
{
    return ItemAt({}) ? ItemAt({0, LastListedItem(0)})->key : std::nullopt;
}

// Rows not told yet may lie on either side.
bool OXViewPane::HasRowsAbove() const
{
    const std::optional<OXKey> top = TopKey();
    return (top && NextBackward(*top)) || (ListsEntries() && m_collector->AnsweredShort());
}

bool OXViewPane::HasRowsBelow() const
{
    const std::optional<OXKey> bottom = BottomKey();
    return (bottom && NextForward(*bottom)) || (ListsEntries() && m_collector->AnsweredShort());
}

int OXViewPane::PageSize() const
{
    if (m_rows.empty())
        return 1;
    return std::max(static_cast<int>(std::ranges::count(m_rows.front().items, false, &OXEntryLoc::partial)), 1);
}
