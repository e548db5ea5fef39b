#include "engine/query/KeyList.h"

#include <algorithm>

void KeyList::SetNarrow(bool narrow)
{
    Clear();
    m_narrow = narrow;
}

void KeyList::Clear()
{
    // Giving the memory back: a list of everything may have held a million rows.
    m_wideKeys = {};
    m_narrowKeys = {};
}

void KeyList::Reserve(std::size_t size)
{
    Visit([size](auto& keys) { keys.reserve(size); });
}

void KeyList::PushBack(const OXKey& key)
{
    if (m_narrow)
        m_narrowKeys.push_back(NarrowKey::Of(key));
    else
        m_wideKeys.push_back(key);
}

void KeyList::Append(const std::vector<OXKey>& keys)
{
    if (!m_narrow) {
        m_wideKeys.insert(m_wideKeys.end(), keys.begin(), keys.end());
        return;
    }
    m_narrowKeys.reserve(m_narrowKeys.size() + keys.size());
    for (const OXKey& key : keys)
        m_narrowKeys.push_back(NarrowKey::Of(key));
}

std::size_t KeyList::LowerBound(const OXKey& key) const
{
    return Visit([&](const auto& keys) -> std::size_t {
        const auto before = [](const auto& row, const OXKey& sought) { return CompareKeys(sought, row) > 0; };
        return std::lower_bound(keys.begin(), keys.end(), key, before) - keys.begin();
    });
}

std::size_t KeyList::UpperBound(const OXKey& key) const
{
    return Visit([&](const auto& keys) -> std::size_t {
        const auto after = [](const OXKey& sought, const auto& row) { return CompareKeys(sought, row) < 0; };
        return std::upper_bound(keys.begin(), keys.end(), key, after) - keys.begin();
    });
}

std::optional<OXKey> KeyList::FirstOf(EntryId id) const
{
    return Visit([id](const auto& keys) -> std::optional<OXKey> {
        const auto found = std::find_if(keys.begin(), keys.end(), [id](const auto& key) { return key.id == id; });
        return found == keys.end() ? std::nullopt : std::optional<OXKey>(WideKey(*found));
    });
}
