// A set of entry ids, walked in ascending order.
#pragma once

#include "engine/record/EntryType.h"

#include <set>

class OXEntrySet {
public:
    OXEntrySet() = default;
    OXEntrySet(std::initializer_list<EntryId> ids)
        : m_ids(ids)
    {
    }

    bool IsEmpty() const { return m_ids.empty(); }
    int Count() const { return static_cast<int>(m_ids.size()); }
    bool Contains(EntryId id) const { return m_ids.contains(id); }

    void Add(EntryId id) { m_ids.insert(m_ids.end(), id); }
    void Remove(EntryId id) { m_ids.erase(id); }
    void Clear() { m_ids.clear(); }

    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }

    bool operator==(const OXEntrySet&) const = default;

private:
    std::set<EntryId> m_ids;
};
