/*
 * Keeps the view and modify sides of a choice consistent while either changes, then turns them
 * into stored rights. Choose, ShareView and ShareModify adjust the other side at once; WriteTo
 * applies the rule again, because a side may still be Unchanged.
 */
#include "entry/rights/RightsChoice.h"

RightsChoice::RightsChoice(Side view, Side modify)
    : m_view(view)
    , m_modify(modify)
{
}

void RightsChoice::Choose(RightsSide side, std::optional<Sharing> sharing)
{
    (side == RightsSide::View ? m_view : m_modify).sharing = sharing;
    if (side == RightsSide::Modify && sharing == Sharing::Everyone)
        m_view.sharing = Sharing::Everyone;
    if (side == RightsSide::View && sharing == Sharing::Private)
        m_modify.sharing = Sharing::Private;
}

void RightsChoice::ShareView(const WhoCatBitSet& users, const WhoCatBitSet& removed)
{
    m_view = {Sharing::Shared, users, removed};
    // Everyone becomes the full set first, so that the intersection below leaves just the users
    // who may view.
    if (m_modify.sharing == Sharing::Everyone)
        m_modify = {Sharing::Shared, WhoCatBitSet::All(), {}};
    m_modify.users &= users;
    m_modify.removed |= removed;
}

void RightsChoice::ShareModify(const WhoCatBitSet& users, const WhoCatBitSet& removed)
{
    m_modify = {Sharing::Shared, users, removed};
    if (m_view.sharing == Sharing::Private)
        m_view.sharing = Sharing::Shared;
    if (m_view.sharing == Sharing::Shared)
        m_view.users |= users;
}

// An Unchanged side is written as Private. With owner 1, shared view users {2} and shared modify
// users {3}, modify becomes {1, 3} and view {1, 2, 3}.
void RightsChoice::WriteTo(EntryRights& rights) const
{
    const WhoCatBitSet owner = WhoCatBitSet::OfUser(rights.owner);
    rights.modify = m_modify.sharing.value_or(Sharing::Private);
    rights.modifyUsers = rights.modify == Sharing::Shared ? m_modify.users | owner : owner;

    rights.view = rights.modify == Sharing::Everyone ? Sharing::Everyone : m_view.sharing.value_or(Sharing::Private);
    if (rights.view == Sharing::Shared)
        rights.viewUsers = m_view.users | rights.modifyUsers;
    else
        rights.viewUsers = rights.view == Sharing::Private ? owner : WhoCatBitSet();
}
