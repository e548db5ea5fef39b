#include "viewkit/panes/PaneSelection.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/ReadPass.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "shell/OXSelectionMgr.h"
#include "ui/OXThermoDialogBase.h"
#include "ui/WaitCursor.h"
#include "viewkit/panes/OXViewPane.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

/// Selecting every row of a long list goes on for this long at a time, and then pauses for input and painting, as a
/// pane's count does.
constexpr int SelectingSliceMs = 6;
constexpr int SelectingPauseMs = 2;
/// The most entries changed on the way whose rows a walk looks up, rather than walking the list again.
constexpr int MostEntriesLookedUp = 256;

} // namespace

PaneSelection::PaneSelection(const OXViewPane& pane)
    : m_pane(pane)
{
}

void PaneSelection::SelectOnly(const OXEntryLoc& item)
{
    m_addingAll.reset();
    m_anchor = item.key;
    Selection().SelectOnly(item.entry);
}

void PaneSelection::ToggleItem(const OXEntryLoc& item)
{
    // Every row but this one, where the user leaves one out of every row: the toggle completes the walk first.
    m_anchor = item.key;
    Selection().ToggleEntry(item.entry);
}

void PaneSelection::ExtendTo(const OXEntryLoc& item)
{
    m_addingAll.reset();
    // An anchor from before a new sort, search or day has no place in the list now shown.
    const bool anchored = m_anchor && Selection().Count() > 0 && m_pane.FirstForward(*m_anchor) == m_anchor;
    if (!anchored) {
        SelectOnly(item);
        return;
    }
    Selection().Clear();
    AddRange(*m_anchor, *item.key);
}

void PaneSelection::AddRange(const OXKey& from, const OXKey& to) const
{
    const WaitCursor wait;
    const OXSelectionMgr::HoldUpdates hold(Selection());
    const OXEntryCollector& collector = m_pane.Collector();
    const auto held = collector.Open();
    OXEntry reader(collector.Query().Database());

    const auto [lower, upper] = std::minmax(from, to);
    for (auto key = collector.SeekKey(lower); key && *key <= upper; key = collector.NextEntry(*key))
        AddRow(*key, reader);
}

void PaneSelection::AddAll()
{
    m_addingAll = AddingAll{.generation = ++m_generation};
    // Whatever reads the selection before the walk ends completes it first. The selection outlives the pane.
    const QPointer<const OXViewPane> pane(&m_pane);
    Selection().Grow(this, [this, pane] {
        if (pane)
            FinishAddingAll();
    });
    AddAllOn(m_generation);
}

void PaneSelection::FinishAddingAll()
{
    if (!m_addingAll)
        return;
    // A command waits for every row, with the window repainting between the slices, as a long work does.
    const WaitCursor wait;
    const QPointer<const OXViewPane> pane(&m_pane);
    const int generation = m_addingAll->generation;
    while (m_addingAll && m_addingAll->generation == generation) {
        if (!AddSlice())
            GiveUpAddingAll();
        if (!m_addingAll)
            break;
        OXThermoDialogBase::HandleEventsButInput();
        if (!pane)
            return;
    }
}

void PaneSelection::GiveUpAddingAll()
{
    // Nothing acts on a part of the list: the selection is left empty, as the failed read is.
    m_addingAll.reset();
    Selection().Clear();
}

void PaneSelection::AddAllOn(int generation)
{
    if (!m_addingAll || m_addingAll->generation != generation)
        return;
    const auto again = [this, generation] {
        QTimer::singleShot(SelectingPauseMs, &m_pane, [this, generation] { AddAllOn(generation); });
    };
    // As every timer does, the walk leaves the file alone while a long work lets events in, and goes on after: so
    // too while a command completes it, letting the window repaint.
    if (OXThermoDialogBase::IsWorkInterrupted()) {
        again();
        return;
    }
    // The user has selected otherwise since the last slice, or something read it all.
    if (!Selection().IsGrowing(this)) {
        m_addingAll.reset();
        return;
    }
    if (!AddSlice())
        GiveUpAddingAll();
    if (m_addingAll)
        again();
}

bool PaneSelection::AddSlice()
{
    AddingAll& walk = *m_addingAll;
    OXSelectionMgr& selection = Selection();
    const OXSelectionMgr::AsItStands adding(selection);
    const OXSelectionMgr::HoldUpdates hold(selection);
    const OXEntryCollector& collector = m_pane.Collector();
    OXDatabase& database = collector.Query().Database();
    // Taken before the list is brought up to date, so that every change that it takes in comes after the stamp.
    const qint64 stamp = database.ChangeStamp();
    const auto held = collector.Open();
    // A list read anew, rather than patched, may have moved its rows with no entry changed (a group renamed, the
    // rights): the walk starts again, and meets the rows that it has already added as selected.
    if (walk.collector != &collector || walk.reading != collector.Reading()) {
        walk = AddingAll{.generation = walk.generation,
                         .collector = &collector,
                         .revision = collector.Revision(),
                         .reading = collector.Reading()};
    } else if (walk.revision != collector.Revision()) {
        // A changed list has other rows at the places walked so far: the walk goes on from the last row that it
        // added, and looks again at the entries changed, which may have come behind it.
        std::ranges::copy(database.ChangesSince(walk.stamp), std::back_inserter(walk.recheck));
        walk.revision = collector.Revision();
        walk.changed = true;
    }
    walk.stamp = stamp;
    QElapsedTimer slice;
    slice.start();
    // Counted first, a step at a time: a place in a list not yet counted may count the rest of it within one call.
    bool counted = collector.IsCounted();
    while (!counted && slice.elapsed() < SelectingSliceMs) {
        counted = collector.CountOn();
        if (collector.Status() != Result::Ok)
            return false;
    }
    if (!counted)
        return true;
    const ReadPass reading(database);
    OXEntry reader(database);
    if (walk.changed)
        GoOnAfterChange(walk);
    while (!walk.recheck.empty() && slice.elapsed() < SelectingSliceMs) {
        const EntryId id = walk.recheck.back();
        walk.recheck.pop_back();
        if (selection.Contains(id))
            continue;
        if (const std::optional<OXKey> key = collector.KeyOfEntry(id))
            AddRow(*key, reader);
        else if (collector.Status() != Result::Ok)
            return false;
    }
    // By index, which meets an endless series once instead of on each of its days.
    while (walk.recheck.empty() && slice.elapsed() < SelectingSliceMs) {
        const std::optional<OXKey> key = collector.KeyAtIndex(walk.index);
        if (!key && collector.Status() != Result::Ok)
            return false;
        if (!key) {
            m_addingAll.reset();
            selection.EndGrowth(this);
            return true;
        }
        AddRow(*key, reader);
        walk.last = key;
        ++walk.index;
    }
    return true;
}

void PaneSelection::GoOnAfterChange(AddingAll& walk) const
{
    walk.changed = false;
    const OXEntryCollector& collector = m_pane.Collector();
    std::ranges::sort(walk.recheck);
    const auto [repeated, end] = std::ranges::unique(walk.recheck);
    walk.recheck.erase(repeated, end);
    // Finding an entry's row passes over the rows counted: past a few, walking the list again costs less, and meets
    // the rows already added as selected.
    if (!walk.last || std::ssize(walk.recheck) > MostEntriesLookedUp) {
        walk.index = 0;
        walk.recheck.clear();
        return;
    }
    // The row after the last one added, or where that row has gone, the row now in its place.
    const std::optional<OXKey> at = collector.SeekKey(*walk.last);
    walk.index = !at ? collector.Count() : collector.IndexOfKey(*at) + (*at == *walk.last ? 1 : 0);
}

void PaneSelection::FinishBeforeTheListGoes()
{
    if (m_addingAll && Selection().IsGrowing(this))
        FinishAddingAll();
}

void PaneSelection::AddRow(const OXKey& key, OXEntry& reader) const
{
    if (Selection().Contains(key.id))
        return;
    ShownEntry entry{.id = key.id, .type = key.type, .date = key.date, .generatedOccurrence = key.occurrence};

    // Only schedule items are listed without the right to view them, and only they can last for days.
    if (key.type == EntryType::Schedule && (key.occurrence || reader.Database().IsNetwork())) {
        if (reader.ReadById(key.id) != Result::Ok || !reader.CanView())
            return;
        entry.multiDay = reader.IsMultiDay();
    }
    Selection().Add(entry);
}
