// A list read whole: every key in memory, in order.
#pragma once

#include "engine/query/CollectedRows.h"
#include "engine/query/KeyList.h"

/// Every list that no index gives in its order, and a list read in order once its keys are counted. It is counted
/// as it is read.
class WholeKeys final : public KeptKeys {
public:
    explicit WholeKeys(const ListState& state, KeyList keys = {});

    Result Read() override;
    Result Patch(const std::vector<EntryId>& changed, bool& moved) override;

    bool IsCounted() const override { return true; }
    Result CountOn(int) override { return Result::Ok; }
    int EstimatedCount() const override { return static_cast<int>(m_keys.Size()); }

    Result Step(const KeyStep& step, std::optional<OXKey>& row) override;

private:
    /// Sorts the keys from that place on into those before it.
    void MergeFrom(std::ptrdiff_t sorted);
    void SortKeys();
    /// Whether the keys are in order but for their groups, as an index gives the rows of a grouped list.
    bool IsSortedInGroups() const;

    const ListState& m_state;
};
