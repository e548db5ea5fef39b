// A list of one row for each entry, read in order from an index, that keeps only the ids of its rows.
#pragma once

#include "engine/query/RowWindow.h"

/// The ids of the rows counted so far, in their order: a fifth of the memory of their keys. A row's key is read by
/// its id where a place is asked, and steps read the index, before the count is complete and after.
class CountedIds final : public CollectedRows {
public:
    CountedIds(const ListState& state, int mostLeftOut);

    Result Read() override;
    Result Patch(const std::vector<EntryId>& changed, bool& moved) override;

    bool IsCounted() const override { return m_countedTo.ended; }
    Result CountOn(int rows) override;
    int EstimatedCount() const override;
    bool Places(std::size_t index) const override { return IsCounted() || index < m_ids.size(); }

    std::size_t Count() override;
    Result IndexOf(const OXKey& key, std::size_t& index) override;
    Result At(std::size_t index, std::optional<OXKey>& key) override;
    Result FirstOf(EntryId id, std::optional<OXKey>& key) override;
    Result Step(const KeyStep& step, std::optional<OXKey>& row) override;
    Result Near(double fraction, std::optional<OXKey>& key) override;

private:
    /// A step for a screen where the window is spent: as far as the ids counted tell it.
    Result StepSoFar(const KeyStep& step, std::optional<OXKey>& row);
    /// The key of the row at that place, read by its id; none if the entry is gone. Where `steps`, a place just after
    /// the last one read is stepped to through the index instead, which may read a window.
    Result KeyAt(std::size_t index, std::optional<OXKey>& key, bool steps = true);
    Result IdsBefore(const OXKey& key, std::size_t& index, bool steps = true);
    Result InsertIds(const KeyList& rows);
    /// While the list is held, leaves out the ids of the entries that the caller changed since the list was brought up
    /// to date.
    void DropChangedIds();
    /// Leaves out those of the changed entries (sorted) that the list holds; returns whether it held any.
    bool DropIds(const std::vector<EntryId>& changed);
    bool Holds(EntryId id) const { return id >= 0 && id < std::ssize(m_held) && m_held[id]; }
    void Hold(EntryId id);

    const ListState& m_state;
    int m_mostLeftOut;
    std::vector<EntryId> m_ids;
    /// The keys of a step, whose room serves every step: a block of a step's size is mapped afresh at each
    /// allocation, and its pages faulted in.
    KeyList m_step;
    /// By id, whether the id is among `m_ids`: a change of a few entries then seeks only those of them that the list
    /// holds, not each of a million ids among the changed ones.
    std::vector<bool> m_held;
    CountedTo m_countedTo;
    RowWindow m_window;
    ListSample m_sample;
    StepsTold m_told;
    struct Place {
        std::size_t index;
        OXKey key;
    };
    std::optional<Place> m_lastPlace; ///< The last key read by its place.
    qint64 m_droppedTo = 0;           ///< The change stamp up to which DropChangedIds has left out changed entries.
    qint64 m_changesSeen = 0;         ///< The connection's count of changed rows when it last looked.
};
