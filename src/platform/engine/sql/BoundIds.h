// A set of ids that a statement tests rows against, through the SQL function among(ids, id).
#pragma once

#include <QtGlobal>

#include <memory>
#include <span>
#include <vector>

/// Bound to a statement, which keeps a copy of its own until it is finalised. The copies share the set, which does
/// not change.
class BoundIds {
public:
    BoundIds() = default;
    /// The ids come in ascending order.
    explicit BoundIds(std::span<const qint32> ascending);

    bool Admits(qint64 id) const
    {
        return id >= 0 && id < std::ssize(*m_admits) && (*m_admits)[static_cast<std::size_t>(id)];
    }

private:
    std::shared_ptr<const std::vector<bool>> m_admits = std::make_shared<const std::vector<bool>>();
};
