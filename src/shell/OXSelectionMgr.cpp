/*
 * Holds the selected entries by id, with a count for each type. Changes to them go through Notify,
 * which emits Changed at once or leaves it pending while a HoldUpdates lives. A grower registers a
 * function that adds its remaining rows; Complete runs it before the counts, ids or entries are
 * read. Both scope classes work by counters, so they may nest.
 */
#include "shell/OXSelectionMgr.h"

#include "shell/Shell.h"

#include <QWidget>

OXSelectionMgr::HoldUpdates::HoldUpdates(OXSelectionMgr& selection)
    : m_selection(selection)
{
    ++m_selection.m_holds;
}

OXSelectionMgr::HoldUpdates::~HoldUpdates()
{
    --m_selection.m_holds;
    // If an outer hold remains, Notify only keeps the change pending, and the outermost one emits
    // it.
    if (m_selection.m_changePending)
        m_selection.Notify();
}

OXSelectionMgr::AsItStands::AsItStands(const OXSelectionMgr& selection)
    : m_selection(selection)
{
    ++m_selection.m_asItStands;
}

OXSelectionMgr::AsItStands::~AsItStands()
{
    --m_selection.m_asItStands;
}

void OXSelectionMgr::Grow(const void* grower, std::function<void()> complete)
{
    m_growers[grower] = std::move(complete);
    Notify();
}

void OXSelectionMgr::EndGrowth(const void* grower)
{
    if (m_growers.erase(grower) > 0)
        Notify();
}

void OXSelectionMgr::Complete() const
{
    if (m_asItStands > 0)
        return;
    if (m_growers.empty())
        return;
    // Each grower ends its growth as it completes it.
    auto& selection = const_cast<OXSelectionMgr&>(*this);
    {
        const HoldUpdates hold(selection);
        while (!m_growers.empty()) {
            const auto grower = m_growers.begin();
            // Copied because the erase destroys the stored function. Erasing before the call means
            // the loop ends even if the grower never calls EndGrowth.
            const std::function<void()> complete = grower->second;
            selection.m_growers.erase(grower);
            const AsItStands adding(*this);
            complete();
        }
        // The growth's end, even where its last rows were added before.
        selection.m_changePending = true;
    }
}

void OXSelectionMgr::Clear()
{
    // Dropped without being completed, so their remaining rows are never added.
    EndEveryGrowth();
    m_entries.clear();
    m_counts.clear();
    Notify();
}

void OXSelectionMgr::ToggleEntry(const ShownEntry& entry)
{
    // The rest stays as it was chosen.
    Complete();
    const auto selected = m_entries.find(entry.id);
    if (selected == m_entries.end()) {
        Add(entry);
        return;
    }
    // The stored entry's type is the one that Add counted, even if `entry` now has another.
    --m_counts[selected->second.type];
    m_entries.erase(selected);
    Notify();
}

void OXSelectionMgr::Add(const ShownEntry& entry)
{
    // An entry that is already selected keeps its stored copy, and nothing is signalled.
    if (!m_entries.try_emplace(entry.id, entry).second)
        return;
    ++m_counts[entry.type];
    Notify();
}

void OXSelectionMgr::SelectOnly(const ShownEntry& entry)
{
    // Joins the changes of Clear and Add into one signal, sent after the remembered entry is set.
    const HoldUpdates hold(*this);
    Clear();
    Add(entry);
    if (!m_keepRemembered) {
        m_remembered = entry;
        m_rememberedView = ActiveView() ? &ActiveView()->Window() : nullptr;
    }
}

int OXSelectionMgr::Count() const
{
    Complete();
    return static_cast<int>(m_entries.size());
}

int OXSelectionMgr::Count(EntryType type) const
{
    Complete();
    const auto found = m_counts.find(type);
    return found != m_counts.end() ? found->second : 0;
}

EntryId OXSelectionMgr::FirstEntryId() const
{
    Complete();
    return m_entries.empty() ? NoEntry : m_entries.begin()->first;
}

std::vector<EntryId> OXSelectionMgr::Ids() const
{
    Complete();
    std::vector<EntryId> ids;
    for (const auto& [id, entry] : m_entries)
        ids.push_back(id);
    return ids;
}

std::vector<ShownEntry> OXSelectionMgr::Entries() const
{
    Complete();
    std::vector<ShownEntry> entries;
    for (const auto& [id, entry] : m_entries)
        entries.push_back(entry);
    return entries;
}

bool OXSelectionMgr::DeletesDirectly() const
{
    if (Count() != 1 || Count(EntryType::Note) > 0 || Count(EntryType::Address) > 0)
        return false;
    const ShownEntry& entry = m_entries.begin()->second;
    return entry.generatedOccurrence && !entry.multiDay;
}

void OXSelectionMgr::GoToRememberedItem()
{
    // Activating a view clears the selection, so that comes first.
    if (m_remembered && m_rememberedView) {
        BringToTop(*m_rememberedView);
        SelectOnly(*m_remembered);
    }
    // Released last, so that a selection made while the view comes up cannot replace the
    // remembered entry.
    m_keepRemembered = false;
}

void OXSelectionMgr::Notify()
{
    m_changePending = m_holds > 0;
    if (!m_changePending) {
        // A receiver that reads the selection would otherwise complete a growth that has just
        // begun.
        const AsItStands telling(*this);
        emit Changed();
    }
}
