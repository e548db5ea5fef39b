/*
 * Decides whether a user may add, see, change or delete an entry, from ownership, sharing and the
 * guest switches. Deleting requires the right to modify, and that right in turn includes viewing.
 * ViewableCondition states the viewing rule again in SQL, so a change to CanView or CanModify has
 * to be made there too.
 */
#include "engine/record/UserAccess.h"

namespace {

bool Grants(Sharing sharing, const WhoCatBitSet& sharedWith, const WhoCatBitSet& identities)
{
    return sharing == Sharing::Everyone || (sharing == Sharing::Shared && sharedWith.Intersects(identities));
}

bool WasDeliveredTo(const EntryHeader& entry, int user)
{
    return entry.delivery.inBasket.HasUser(user) || entry.delivery.inHistory.HasUser(user);
}

/// Grants as SQL, with the identities as its value.
std::string GrantsSql(const std::string& sharing, const std::string& sharedWith)
{
    const auto is = [&](Sharing kind) { return sharing + " = " + std::to_string(static_cast<int>(kind)); };
    // AND binds tighter than OR in SQL, so the member test applies to Shared alone. Callers must
    // bracket the result before joining it with AND.
    return is(Sharing::Everyone) + " OR " + is(Sharing::Shared) + " AND shares_member(" + sharedWith + ", ?)";
}

} // namespace

bool UserAccess::CanAdd() const
{
    return !IsGuest() || guestsWrite;
}

bool UserAccess::CanView(const EntryHeader& entry) const
{
    // Comes before the ownership test, so a guest with neither right sees nothing, not even
    // entries of its own. The right to write is enough to view.
    if (IsGuest() && !guestsView && !guestsWrite)
        return false;
    if (Owns(entry))
        return true;
    // For a message the sharing settings do not count: besides the owner, just the users it was
    // delivered to see it, and group membership does not help.
    if (entry.type == EntryType::Message)
        return WasDeliveredTo(entry, user);
    return Grants(entry.rights.view, entry.rights.viewUsers, identities) || CanModify(entry);
}

SqlCondition UserAccess::ViewableCondition() const
{
    // The same tests in the same order as CanView and CanModify, and the same reading of the stored sets.
    if (IsGuest() && !guestsView && !guestsWrite)
        return {"FALSE"};
    if (!network)
        return {"TRUE"};

    const std::string message = std::to_string(static_cast<int>(EntryType::Message));
    const QByteArray self = WhoCatBitSet::OfUser(user).ToBytes();
    const QByteArray others = identities.ToBytes();
    // The values must stand in the order of the question marks: owner, basket, history, then the
    // view identities. The two opening brackets stay open for the modify test below.
    SqlCondition condition{"(owner = ? OR type = " + message +
                               " AND (shares_member(in_basket, ?) OR shares_member(in_history, ?))" + " OR type <> " +
                               message + " AND (" + GrantsSql("view_sharing", "view_users"),
                           {qint64{user}, self, self, others}};
    // Matches CanModify, which refuses whoever may not add; the text and its fifth value have to
    // be added together.
    if (CanAdd()) {
        condition.text += " OR " + GrantsSql("modify_sharing", "modify_users");
        condition.values.push_back(others);
    }
    condition.text += "))";
    return condition;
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
    // Owning the entry is not enough by itself: a guest without the right to write already fails
    // CanModify.
    return CanModify(entry) && (Owns(entry) || entry.rights.modifiersMayDelete);
}
