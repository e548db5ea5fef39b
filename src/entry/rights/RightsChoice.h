// The rights being chosen for an entry, kept to the rule that whoever may modify may view.
#pragma once

#include "engine/record/EntryHeader.h"

enum class RightsSide { View, Modify };

class RightsChoice {
public:
    struct Side {
        /// Nothing stands for "Unchanged".
        std::optional<Sharing> sharing;
        WhoCatBitSet users;
        /// In a multiple modify, the users who lose the right.
        WhoCatBitSet removed;
    };

    RightsChoice(Side view, Side modify);

    const Side& Of(RightsSide side) const { return side == RightsSide::View ? m_view : m_modify; }

    /// For all choices but Sharing::Shared.
    void Choose(RightsSide side, std::optional<Sharing> sharing);
    void ShareView(const WhoCatBitSet& users, const WhoCatBitSet& removed);
    void ShareModify(const WhoCatBitSet& users, const WhoCatBitSet& removed);

    /// The owner always keeps both rights.
    void WriteTo(EntryRights& rights) const;

private:
    Side m_view;
    Side m_modify;
};
