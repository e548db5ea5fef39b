// A list read in order from an index, a screen at a time, whose keys are counted in steps.
#pragma once

#include "engine/query/KeyList.h"
#include "engine/query/RowWindow.h"

/// Holds the keys counted so far (up to m_countedTo), without series, and the screen last read. A grouped list keeps
/// the keys counted in the index's order (IndexOrder) and moves them into their groups once the count is complete; it
/// then answers as a list read whole, and CollectedList hands its keys to one (TakeCounted).
class CountedKeys final : public KeptKeys {
public:
    CountedKeys(const ListState& state, int mostLeftOut);

    Result Read() override;
    Result Patch(const std::vector<EntryId>& changed, bool& moved) override;

    bool IsCounted() const override { return m_counted; }
    Result CountOn(int rows) override;
    int EstimatedCount() const override;

    /// Before the count is complete, from the entry's own rows.
    Result FirstOf(EntryId id, std::optional<OXKey>& key) override;
    Result Step(const KeyStep& step, std::optional<OXKey>& row) override;
    Result Near(double fraction, std::optional<OXKey>& key) override;

    /// Once counted, the keys, series and all.
    std::optional<KeyList> TakeCountedKeys() override;

private:
    void FinishCounting();
    /// A step for a screen where the window is spent: as far as the rows counted tell it.
    Result StepSoFar(const KeyStep& step, std::optional<OXKey>& row);

    const ListState& m_state;
    /// Beyond this it is cheaper to count the list: a grouped list passes over the other groups' rows, and a group
    /// that few entries have, or none, would take a pass over much of the index for each screen.
    int m_mostLeftOut;
    CountedTo m_countedTo;
    bool m_counted = false;
    std::vector<OXKey> m_seriesRows; ///< Join m_keys when the count is complete.
    RowWindow m_window;
    ListSample m_sample;
    StepsTold m_told;
};
