/*
 * Decides what a user may do with an entry. CanDelete rests on CanModify and that on CanAdd, so a
 * guest who may not write can do none of these, even with an entry of their own.
 */
#include "engine/entry/UserAccess.h"

namespace {

bool Grants(Sharing sharing, const WhoCatBitSet& sharedWith, const WhoCatBitSet& identities)
{
    return sharing == Sharing::Everyone || (sharing == Sharing::Shared && sharedWith.Intersects(identities));
}

bool WasDeliveredTo(const EntryHeader& entry, int user)
{
    return entry.delivery.inBasket.HasUser(user) || entry.delivery.inHistory.HasUser(user);
}

} // namespace

bool UserAccess::CanAdd() const
{
    return !IsGuest() || guestsWrite;
}

bool UserAccess::CanView(const EntryHeader& entry) const
{
    if (IsGuest() && !guestsView && !guestsWrite)
        return false;
    if (Owns(entry))
        return true;
    // Rights to view play no part for messages: besides the owner, only those who have it in their
    // basket or history see it.
    if (entry.type == EntryType::Message)
        return WasDeliveredTo(entry, user);
    // Whoever may modify an entry may also view it.
    return Grants(entry.rights.view, entry.rights.viewUsers, identities) || CanModify(entry);
}

bool UserAccess::CanModify(const EntryHeader& entry) const
{
    if (!CanAdd())
        return false;
    if (Owns(entry))
        return true;
    return entry.type != EntryType::Message && Grants(entry.rights.modify, entry.rights.modifyUsers, identities);
}

bool UserAccess::CanDelete(const EntryHeader& entry) const
{
    return CanModify(entry) && (Owns(entry) || entry.rights.modifiersMayDelete);
}
