// The entries that are selected in the active view.
#pragma once

#include "shell/ShownEntry.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class OXSelectionMgr : public QObject {
    Q_OBJECT

public:
    /// While one lives, any number of changes give one Changed signal, at its end.
    class HoldUpdates {
    public:
        explicit HoldUpdates(OXSelectionMgr& selection);
        ~HoldUpdates();

    private:
        Q_DISABLE_COPY_MOVE(HoldUpdates)
        OXSelectionMgr& m_selection;
    };

    /// A selection that grows in steps between events, as every row of a long list is added: whatever reads it
    /// completes the growth first, within the call, so that no command acts on a part of it. The Changed signal's
    /// receivers, a grower while it adds, and Contains, which painting asks of each row in sight, see it as it stands.
    /// Clear and SelectOnly end every growth, and ToggleEntry completes it. The Changed signal tells of a growth's
    /// start and end as of any change.
    void Grow(const void* grower, std::function<void()> complete);
    void EndGrowth(const void* grower);
    bool IsGrowing(const void* grower) const { return m_growers.contains(grower); }
    /// Whether the selection is still growing: it then stands for more entries than it holds as it stands.
    bool IsGrowing() const { return !m_growers.empty(); }
    /// While one lives, the selection reads as it stands.
    class AsItStands {
    public:
        explicit AsItStands(const OXSelectionMgr& selection);
        ~AsItStands();

    private:
        Q_DISABLE_COPY_MOVE(AsItStands)
        const OXSelectionMgr& m_selection;
    };

    void Clear();
    void ToggleEntry(const ShownEntry& entry);
    /// Selects it if it is not selected yet. An entry may stand in a range more than once.
    void Add(const ShownEntry& entry);
    /// Also remembers the entry, with the active view, for GoToRememberedItem.
    void SelectOnly(const ShownEntry& entry);

    bool Contains(EntryId id) const { return m_entries.contains(id); }
    int Count() const;
    int Count(EntryType type) const;
    /// NoEntry when nothing is selected.
    EntryId FirstEntryId() const;
    /// Both are in the order of the ids.
    std::vector<EntryId> Ids() const;
    std::vector<ShownEntry> Entries() const;

    /// Whether Delete goes without its question: one occurrence is selected, and its scope is about to be asked.
    bool DeletesDirectly() const;

    /// Until GoToRememberedItem, SelectOnly leaves the remembered entry as it is.
    void KeepRememberedItem() { m_keepRemembered = true; }
    /// Brings up the view of the remembered entry, and selects that entry alone.
    void GoToRememberedItem();

signals:
    /// The panes draw their marks again, and the main window updates its commands.
    void Changed();

private:
    void Notify();
    /// Completes every growth, unless the selection reads as it stands.
    void Complete() const;
    void EndEveryGrowth() { m_growers.clear(); }

    std::map<const void*, std::function<void()>> m_growers;
    mutable int m_asItStands = 0;

    std::map<EntryId, ShownEntry> m_entries;
    std::map<EntryType, int> m_counts;
    std::optional<ShownEntry> m_remembered;
    QPointer<QWidget> m_rememberedView;
    bool m_keepRemembered = false;
    int m_holds = 0;
    bool m_changePending = false;
};

/// The running program's selection.
OXSelectionMgr& Selection();
