#include "viewkit/panes/PaneSelection.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "shell/OXSelectionMgr.h"
#include "ui/WaitCursor.h"
#include "viewkit/panes/OXViewPane.h"

PaneSelection::PaneSelection(const OXViewPane& pane)
    : m_pane(pane)
{
}

void PaneSelection::SelectOnly(const OXEntryLoc& item)
{
    m_anchor = item.key;
    Selection().SelectOnly(item.entry);
}

void PaneSelection::ToggleItem(const OXEntryLoc& item)
{
    m_anchor = item.key;
    Selection().ToggleEntry(item.entry);
}

void PaneSelection::ExtendTo(const OXEntryLoc& item)
{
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
    const auto pass = collector.Open();
    OXEntry reader(collector.Query().Database());

    const auto [lower, upper] = std::minmax(from, to);
    for (auto key = collector.SeekKey(lower); key && *key <= upper; key = collector.NextEntry(*key))
        AddRow(*key, reader);
}

void PaneSelection::AddAll() const
{
    const WaitCursor wait;
    const OXSelectionMgr::HoldUpdates hold(Selection());
    const OXEntryCollector& collector = m_pane.Collector();
    const auto pass = collector.Open();
    OXEntry reader(collector.Query().Database());

    // By index, which meets an endless series once instead of on each of its days.
    for (int index = 0; const std::optional<OXKey> key = collector.KeyAtIndex(index); ++index)
        AddRow(*key, reader);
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
