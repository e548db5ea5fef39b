/*
 * Turns an ascending list of ids into one flag per id, so that a test is a single look-up: 2 and 5
 * give six flags, the third and sixth set.
 */
#include "engine/sql/BoundIds.h"

#include <algorithm>

BoundIds::BoundIds(std::span<const qint32> ascending)
{
    Q_ASSERT(std::is_sorted(ascending.begin(), ascending.end()));
    // By id: the last is the largest.
    auto admits = std::make_shared<std::vector<bool>>(ascending.empty() ? 0 : ascending.back() + 1, false);
    for (const qint32 id : ascending)
        (*admits)[static_cast<std::size_t>(id)] = true;
    m_admits = std::move(admits);
}
