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
    if (m_selection.m_changePending)
        m_selection.Notify();
}

void OXSelectionMgr::Clear()
{
    m_entries.clear();
    m_counts.clear();
    Notify();
}

void OXSelectionMgr::ToggleEntry(const ShownEntry& entry)
{
    const auto selected = m_entries.find(entry.id);
    if (selected == m_entries.end()) {
        Add(entry);
        return;
    }
    --m_counts[selected->second.type];
    m_entries.erase(selected);
    Notify();
}

void OXSelectionMgr::Add(const ShownEntry& entry)
{
    if (!m_entries.try_emplace(entry.id, entry).second)
        return;
    ++m_counts[entry.type];
    Notify();
}

void OXSelectionMgr::SelectOnly(const ShownEntry& entry)
{
    const HoldUpdates hold(*this);
    Clear();
    Add(entry);
    if (!m_keepRemembered) {
        m_remembered = entry;
        m_rememberedView = ActiveView() ? &ActiveView()->Window() : nullptr;
    }
}

int OXSelectionMgr::Count(EntryType type) const
{
    const auto found = m_counts.find(type);
    return found != m_counts.end() ? found->second : 0;
}

EntryId OXSelectionMgr::FirstEntryId() const
{
    return m_entries.empty() ? NoEntry : m_entries.begin()->first;
}

std::vector<EntryId> OXSelectionMgr::Ids() const
{
    std::vector<EntryId> ids;
    for (const auto& [id, entry] : m_entries)
        ids.push_back(id);
    return ids;
}

std::vector<ShownEntry> OXSelectionMgr::Entries() const
{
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
    m_keepRemembered = false;
}

void OXSelectionMgr::Notify()
{
    m_changePending = m_holds > 0;
    if (!m_changePending)
        emit Changed();
}
