// A set of entry ids, walked in ascending order.
#pragma once

#include "engine/record/EntryType.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

/// The ids lie sorted side by side, so that a search's answer of many thousand entries takes one allocation, and
/// testing an id on every row of a list costs a few comparisons in memory that is read in order.
class OXEntrySet {
public:
    OXEntrySet() = default;
    OXEntrySet(std::initializer_list<EntryId> ids)
        : OXEntrySet(std::vector<EntryId>(ids))
    {
    }
    /// In any order, and with repeats; ids in ascending order, as a search finds them, are taken as they are.
    explicit OXEntrySet(std::vector<EntryId> ids)
        : m_ids(std::move(ids))
    {
        if (!std::is_sorted(m_ids.begin(), m_ids.end()))
            std::sort(m_ids.begin(), m_ids.end());
        m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    }

    bool IsEmpty() const { return m_ids.empty(); }
    int Count() const { return static_cast<int>(m_ids.size()); }
    bool Contains(EntryId id) const { return std::binary_search(m_ids.begin(), m_ids.end(), id); }

    /// Quickest in ascending order, as searches find their entries. Many ids in another order go in through the
    /// constructor.
    void Add(EntryId id)
    {
        if (m_ids.empty() || m_ids.back() < id) {
            m_ids.push_back(id);
            return;
        }
        const auto place = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (*place != id)
            m_ids.insert(place, id);
    }
    void Remove(EntryId id)
    {
        const auto place = std::lower_bound(m_ids.begin(), m_ids.end(), id);
        if (place != m_ids.end() && *place == id)
            m_ids.erase(place);
    }
    void Clear() { m_ids.clear(); }

    std::span<const EntryId> Ids() const { return m_ids; }
    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }

    bool operator==(const OXEntrySet&) const = default;

private:
    std::vector<EntryId> m_ids;
};
