/*
 * Adds or changes one assignee or category with its membership and account. The constructor opens
 * the transaction, Begin refreshes the tables and checks right and lock, and Finish writes the
 * parts and commits. An object therefore serves for a single Add or Modify, and any refusal on the
 * way returns before the commit.
 */
#include "engine/WhoCatEdit.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

Result CheckNotReserved(OXDatabase& database, WhoCatKind kind)
{
    // Personal tables are not shared, and a family that is already locked here needs no second
    // lock. Otherwise the lock is taken just to learn whether another login has it; the returned
    // object is a temporary and ends with the statement.
    if (kind.IsPersonal() || database.Locks().IsHeldHere(LockKind::WhoCat, static_cast<qint32>(kind.family)))
        return Result::Ok;
    // The transaction keeps other writers out, so this brief lock never stands in their way.
    return database.WhoCat().LockWhoCatTables(kind.family).Status();
}

// The record is kept by reference, so the caller must keep it alive until Add or Modify returns.
WhoCatEdit::WhoCatEdit(OXDatabase& database, const WhoCatEditRecord& record)
    : m_database(database)
    , m_whoCat(database.WhoCat())
    , m_record(record)
    , m_transaction(database.Sql())
{
}

Fallible<OXWhoCatItem> WhoCatEdit::Add()
{
    KV_TRY(Begin(m_record.kind));
    if (m_record.isUser && !m_database.Users().MayManageUsers())
        return Result::AccessDenied;
    if (m_whoCat.FindItem(m_record.kind, m_record.name))
        return Result::NameExists;
    // The transaction is already open, so no other program can take this slot before the row is
    // stored.
    const std::optional<int> slot = m_whoCat.Table(m_record.kind).FreeSlot();
    if (!slot)
        return Result::TableFull;

    const OXWhoCatItem item{m_record.kind, *slot};
    KV_TRY(Finish(item, m_record.isUser));
    return item;
}

Result WhoCatEdit::Modify(const OXWhoCatItem& item)
{
    KV_TRY(Begin(item.kind));
    if (!m_whoCat.Table(item.kind).Has(item.slot))
        return Result::NotFound;
    // The right to shared items does not reach the users: they are managed by the managers, or by themselves.
    const OXUsers& users = m_database.Users();
    // A proxy who acts for the user does not count as that user here.
    const bool isSelf = item == OXWhoCatItem::OfUser(users.CurrentUser()) && !users.IsProxy();
    if (m_whoCat.IsUser(item) && !isSelf && !users.MayManageUsers())
        return Result::AccessDenied;
    // The supervisor and the guest keep their names, but their other fields may change.
    const bool keepsName = item == OXWhoCatItem::OfUser(SupervisorUser) || item == OXWhoCatItem::OfUser(GuestUser);
    if (keepsName && m_record.name != m_whoCat.GetName(item))
        return Result::AccessDenied;
    // Whether the item is a user comes from the table and not from the record, so Modify cannot
    // turn one into the other.
    return Finish(item, m_whoCat.IsUser(item));
}

Result WhoCatEdit::Begin(WhoCatKind kind)
{
    KV_TRY(m_database.WhoCat().Refresh());
    return m_whoCat.MayAddModify(kind) ? CheckNotReserved(m_database, kind) : Result::AccessDenied;
}

Result WhoCatEdit::Finish(const OXWhoCatItem& item, bool isUser)
{
    KV_TRY(CheckName(item));
    // The row goes first: for a group, StoreMembership loads the same row again and replaces just
    // its members.
    KV_TRY(StoreRow(item, isUser));
    if (m_record.membership)
        KV_TRY(StoreMembership(item, isUser));
    if (isUser && !item.kind.IsGroup())
        KV_TRY(StoreAccount(item.slot));
    return m_transaction.Commit();
}

Result WhoCatEdit::CheckName(const OXWhoCatItem& item) const
{
    const QString name = m_record.name.trimmed();
    // A category may not be called "None" in any case or with spaces around it, so " none " is
    // refused, though an assignee may have that name.
    if (name.isEmpty() || (item.kind.IsCategory() && name.compare("None", Qt::CaseInsensitive) == 0))
        return Result::InvalidArgument;
    // With no match, value_or gives the item itself and the name is free. A match with the item
    // also passes, so an item can keep its name; a match with another one is NameExists.
    return m_whoCat.FindItem(item.kind, name).value_or(item) == item ? Result::Ok : Result::NameExists;
}

Result WhoCatEdit::StoreRow(const OXWhoCatItem& item, bool isUser)
{
    OXWhoCatData table(m_database, item.kind, m_database.CurrentUser());
    KV_TRY(table.Load());
    // Put replaces the whole row, so the members are carried over from the old one.
    table.Put(item.slot, {m_record.name, m_record.description, isUser, table.GetRow(item.slot).members});
    table.Store(m_transaction);
    return Result::Ok;
}

Result WhoCatEdit::StoreMembership(const OXWhoCatItem& item, bool isUser)
{
    // Choices that are not open to this kind of item are dropped silently. The comparison comes
    // before the check of rights, so a caller who changes nothing needs no right to manage users.
    const WhoCatBitSet membership = *m_record.membership & m_whoCat.MembershipChoices(item.kind, isUser);
    if (membership == m_whoCat.GetMembership(item))
        return Result::Ok;
    // Entries grant rights to groups, so joining one is gaining rights.
    if (item.kind.IsSharedAssignee() && !m_database.Users().MayManageUsers())
        return Result::AccessDenied;

    // Membership is stored in the rows of groups only. A group changes its own row; any other item
    // is entered in or removed from the groups of the partner table.
    OXWhoCatData groups(m_database, item.kind.IsGroup() ? item.kind : item.kind.Partner(), m_database.CurrentUser());
    KV_TRY(groups.Load());
    if (item.kind.IsGroup()) {
        OXWhoCatData::Row row = groups.GetRow(item.slot);
        row.members = membership;
        groups.Put(item.slot, row);
    } else {
        groups.SetGroupsOf(item, membership);
    }
    groups.Store(m_transaction);
    return Result::Ok;
}

Result WhoCatEdit::StoreAccount(int user)
{
    const bool changesMailName = m_record.mailName && *m_record.mailName != m_database.Users().GetMailName(user);
    // Without a new password or a different mail name the record is not reserved, so a plain
    // change of name cannot fail on it.
    if (!m_record.password && !changesMailName)
        return Result::Ok;
    if (m_record.password && !m_database.Users().MaySetPassword(user))
        return Result::AccessDenied;
    // A blank password is refused only for a user who must have one; others can remove theirs this
    // way.
    if (m_record.password && PasswordHash::IsBlank(*m_record.password) && m_database.Users().MustHavePassword(user))
        return Result::PasswordNeeded;

    UserRecord account(m_database, user);
    KV_TRY(account.Reserve());
    if (m_record.password) {
        const Fallible<PasswordHash> hash = PasswordHash::Of(*m_record.password);
        KV_TRY(hash.Status());
        account.m_password = *hash;
    }
    if (changesMailName)
        account.m_mailName = m_record.mailName->left(UserRecord::MaxMailNameLength);
    account.Store(m_transaction);
    return Result::Ok;
}
