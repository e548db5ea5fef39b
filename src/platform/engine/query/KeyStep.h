// Stepping through an ascending vector of keys.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/query/KeyList.h"
#include "engine/query/OXKey.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Where a step starts and which way it goes.
struct KeyStep {
    OXKey from;
    Direction direction;
    /// Whether a row at the key itself will do.
    bool inclusive;
    /// For a screen: where the list is not counted and a window from the key would leave out more rows than a step of
    /// the count, the row as far as the rows read and counted so far tell it, or none where they do not tell yet
    /// (CollectedRows::AnsweredShort), rather than count the rest.
    bool soFar = false;

    bool IsForward() const { return direction == Direction::Forward; }

    std::optional<OXKey> Take(const std::vector<OXKey>& rows) const
    {
        const auto boundary = inclusive == IsForward() ? std::lower_bound(rows.begin(), rows.end(), from)
                                                       : std::upper_bound(rows.begin(), rows.end(), from);
        if (boundary == (IsForward() ? rows.end() : rows.begin()))
            return std::nullopt;
        return IsForward() ? *boundary : *(boundary - 1);
    }

    std::optional<OXKey> Take(const KeyList& rows) const
    {
        const std::size_t boundary = inclusive == IsForward() ? rows.LowerBound(from) : rows.UpperBound(from);
        if (boundary == (IsForward() ? rows.Size() : 0))
            return std::nullopt;
        return rows.At(IsForward() ? boundary : boundary - 1);
    }

    /// Of two rows beyond the start, the one that comes first.
    std::optional<OXKey> Nearer(const std::optional<OXKey>& one, const std::optional<OXKey>& other) const
    {
        if (!one || !other)
            return one ? one : other;
        return (*one < *other) == IsForward() ? one : other;
    }
};
