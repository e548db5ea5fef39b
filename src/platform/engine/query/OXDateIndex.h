// Steps through the occurrences of many series, however far they run.
#pragma once

#include "engine/query/KeyStep.h"
#include "engine/query/ListedSeries.h"

#include <cstdint>
#include <map>

/// It works out a few days at a time and keeps them, so that most steps are a search in a short vector. It reads the
/// series where they are kept, by their places there: it is made anew whenever they change, and not kept beyond them.
class OXDateIndex {
public:
    OXDateIndex() = default;
    OXDateIndex(const std::vector<ListedSeries>& series, DayRange range);

    std::optional<OXKey> Step(const KeyStep& step) const;

private:
    struct Window {
        int group;
        DayRange days;
        std::vector<OXKey> rows;
    };

    std::optional<OXKey> StepInGroup(int group, const KeyStep& step) const;
    /// The end of the range when no series occurs any more.
    PackedDateTime NearestDay(int group, PackedDateTime day, const KeyStep& step) const;
    void MoveWindow(int group, PackedDateTime oneEnd, PackedDateTime otherEnd) const;

    /// The places in `m_series` of those that meet the range, by their group.
    std::map<int, std::vector<std::uint32_t>> m_groups;
    const std::vector<ListedSeries>* m_series = nullptr;
    DayRange m_range;
    mutable std::optional<Window> m_window;
};
