/*
 * Carries an entry record from one database into another by way of names: each number is looked up
 * in the source directory, and the name found there is looked up in the target. Map settles the
 * owner first, because the owner decides whose personal tables MapMembers searches. Assignees and
 * categories that are missing are added by MapItem, while rights and recipients only match what
 * exists. Results are remembered per item and owner for the life of the mapper, and names that
 * found no place collect in m_lostNames.
 */
#include "engine/exchange/NameMapper.h"

#include "engine/OXDatabase.h"
#include "engine/entry/EntryPeople.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/KVAddressCustomization.h"
#include "engine/tables/NameTable.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

namespace {

// Keeps the family and whether it is a group, so a kind that is already personal comes back
// unchanged.
WhoCatKind PersonalKind(WhoCatKind kind)
{
    return WhoCatKind::Of(kind.family, true, kind.IsGroup());
}

} // namespace

NameMapper::NameMapper(OXDatabase& target, NameDirectory source)
    : m_target(target)
    , m_source(std::move(source))
{
}

std::optional<int> NameMapper::FindUser(int sourceUser) const
{
    // An explicit substitute wins over both the single-user rule and a match by name.
    if (m_substitutes.contains(sourceUser))
        return m_substitutes.at(sourceUser);
    if (!m_source.network)
        return m_target.CurrentUser();

    const QString name = m_source.UserName(sourceUser);
    // A single-user target can only offer its current user, who stands for a source user of the
    // same name or for the source's SupervisorUser. Anyone else stays unknown.
    if (!m_target.IsNetwork()) {
        const bool isSelf = name.compare(m_target.Users().CurrentUserName(), Qt::CaseInsensitive) == 0;
        return isSelf || sourceUser == SupervisorUser ? std::optional(m_target.CurrentUser()) : std::nullopt;
    }
    // The name may belong to an assignee who is not a user, which must not count as a match.
    const std::optional<OXWhoCatItem> item = m_target.WhoCat().FindItem(SharedAssigneeNames, name);
    return item && m_target.WhoCat().IsUser(*item) ? std::optional(item->slot) : std::nullopt;
}

void NameMapper::Map(EntryRecord& record, const EntryRecord* stored)
{
    // The directory holds the personal names of m_source.user only, so personal members of another
    // owner's entry have numbers that cannot be read and are dropped. Test this before the owner
    // is overwritten below.
    const bool knowsPersonal = record.rights.owner == m_source.user;
    if (!knowsPersonal) {
        record.assignees = record.assignees.Shared();
        record.categories = record.categories.Shared();
    }

    const int owner = stored ? stored->rights.owner : MapOwner(record.rights.owner);
    record.rights.owner = owner;
    record.assignees = MapMembers(WhoCatFamily::Assignees, record.assignees, owner);
    record.categories = MapMembers(WhoCatFamily::Categories, record.categories, owner);
    // The stored members already carry the target's numbers, so they are joined only after the
    // mapping; earlier they would be translated a second time.
    if (stored && !knowsPersonal) {
        record.assignees |= stored->assignees.Personal();
        record.categories |= stored->categories.Personal();
    }

    RecipientStates& states = record.delivery;
    // In a single-user target MapUsers returns an empty set, which clears all of these.
    for (WhoCatBitSet* users : {&record.rights.viewUsers, &record.rights.modifyUsers, &record.recipients,
                                &states.inBasket, &states.inHistory, &states.answered, &states.declined})
        *users = MapUsers(*users);
    MapNumbers(record);
}

void NameMapper::AddAllNames()
{
    // MapMembers is called for its side effect of finding or adding the name. Users are passed
    // over, and personal names go to the current user.
    for (const auto& [item, row] : m_source.items) {
        if (!row.isUser)
            MapMembers(item.kind.family, item.AsSet(), m_target.CurrentUser());
    }
}

int NameMapper::MapOwner(int sourceUser) const
{
    // A user who is unknown, or for whom the current user may not import, is replaced by the
    // current user.
    const std::optional<int> user = FindUser(sourceUser);
    return user && MayImportFor(m_target, *user) ? *user : m_target.CurrentUser();
}

// Rights and mail reach only users and their groups, so nothing is added for them.
WhoCatBitSet NameMapper::MapUsers(const WhoCatBitSet& set) const
{
    WhoCatBitSet mapped;
    if (set.IsEmpty() || !m_target.IsNetwork())
        return mapped;
    for (const auto& [item, row] : m_source.items) {
        if (!item.kind.IsSharedAssignee() || !item.IsIn(set))
            continue;
        // The match must also agree on being a user, so a group does not gain rights or mail
        // through a user who happens to share its name.
        const std::optional<OXWhoCatItem> found = m_target.WhoCat().FindItem(item.kind, row.name);
        if (found && m_target.WhoCat().IsUser(*found) == row.isUser)
            mapped |= found->AsSet();
    }
    return mapped;
}

WhoCatBitSet NameMapper::MapMembers(WhoCatFamily family, const WhoCatBitSet& set, int owner)
{
    WhoCatBitSet mapped;
    for (const WhoCatPart part : AllWhoCatParts) {
        for (const int slot : set.Slots(part)) {
            const OXWhoCatItem item{{family, part}, slot};
            const auto named = m_source.items.find(item);
            // A slot without a row in the directory has no name to go by and is left out without
            // being noted as lost.
            if (named == m_source.items.end())
                continue;
            // An empty result is remembered too, so a name that could not be added is not tried
            // again for the same owner.
            if (!m_mapped.contains({item, owner}))
                m_mapped[{item, owner}] = MapItem(item, named->second, owner);
            mapped |= m_mapped.at({item, owner});
        }
    }
    return mapped;
}

WhoCatBitSet NameMapper::MapItem(const OXWhoCatItem& item, const Row& row, int owner)
{
    // A user whom the target does not know falls through to the search by name, and AddItem then
    // makes a personal item of that name, never a shared one.
    if (row.isUser && item.kind == SharedAssigneeNames) {
        if (const std::optional<int> user = FindUser(item.slot))
            return m_target.IsNetwork() ? WhoCatBitSet::OfUser(*user) : m_target.Users().Record().OwnAssignee();
    }
    // A group that is found keeps the members it has in the target; membership is mapped only for
    // a group that is added.
    std::optional<OXWhoCatItem> found = FindItem(item.kind, row.name, owner);
    if (!found)
        found = AddItem(item.kind, row, owner);
    if (!found)
        NoteLoss(row.name);
    return found ? found->AsSet() : WhoCatBitSet();
}

std::optional<OXWhoCatItem> NameMapper::FindItem(WhoCatKind kind, const QString& name, int owner) const
{
    // A name that is personal in one database may be shared in the other.
    const WhoCatKind counterpart = WhoCatKind::Of(kind.family, !kind.IsPersonal(), kind.IsGroup());
    // The item's own kind is tried first, then the other one: a shared category may thus end up as
    // the owner's personal category of the same name.
    for (const WhoCatKind candidate : {kind, counterpart}) {
        if (!candidate.IsPersonal() && !m_target.IsNetwork())
            continue;
        OXWhoCatData table(m_target, candidate, owner);
        if (table.Load() != Result::Ok)
            continue;
        if (const std::optional<int> slot = table.FindSlot(name))
            return OXWhoCatItem{candidate, *slot};
    }
    return std::nullopt;
}

std::optional<OXWhoCatItem> NameMapper::AddItem(WhoCatKind kind, const Row& row, int owner)
{
    WhoCatEditRecord record{kind, row.name, row.description};
    // The new group needs the target's slots, so its members are mapped, and added if missing,
    // before the group itself.
    if (kind.IsGroup())
        record.membership = MapMembers(kind.family, row.members.Only(kind.Partner().part), owner);

    // A shared name would stand in the way of adding that user later.
    if (!kind.IsPersonal() && !row.isUser) {
        // A failure here is not final: the name is then tried as a personal item.
        if (const Fallible<OXWhoCatItem> shared = m_target.WhoCat().AddItem(record))
            return *shared;
    }
    record.kind = PersonalKind(kind);
    // Another owner's table is written directly, and of a group's members only the personal ones
    // go into the row.
    if (owner != m_target.CurrentUser()) {
        const WhoCatBitSet members = record.membership.value_or(WhoCatBitSet()).Personal();
        return AddPersonalItem(record.kind, {row.name, row.description, false, members}, owner);
    }
    const Fallible<OXWhoCatItem> personal = m_target.WhoCat().AddItem(record);
    return personal ? std::optional(*personal) : std::nullopt;
}

// Whoever may bring in entries for another user also brings the names that they need.
std::optional<OXWhoCatItem> NameMapper::AddPersonalItem(WhoCatKind kind, const Row& row, int owner) const
{
    // Opened before the table is loaded, so that choosing the slot and storing the row belong
    // together. The early returns leave it uncommitted.
    Transaction transaction(m_target.Sql());
    OXWhoCatData table(m_target, kind, owner);
    if (!MayImportFor(m_target, owner) || row.name.trimmed().isEmpty() || table.Load() != Result::Ok)
        return std::nullopt;
    const std::optional<int> slot = table.FreeSlot();
    if (!slot)
        return std::nullopt;
    table.Put(*slot, row);
    table.Store(transaction);
    return transaction.Commit() == Result::Ok ? std::optional(OXWhoCatItem{kind, *slot}) : std::nullopt;
}

// Every number of such a table has a name already, so one that is missing cannot be added.
int NameMapper::MapTableName(const NameTable& table, const QStringList& sourceNames, int number)
{
    // A number outside the list gives an empty name and is returned unchanged.
    const QString name = sourceNames.value(number);
    if (name.isEmpty() || table.GetName(number) == name)
        return number;
    // If 3 is "Busy" in the source and the target has "Busy" at 5, the result is 5. Without a
    // match the number stays and the name is noted.
    const std::optional<int> found = table.Find(name);
    if (!found)
        NoteLoss(name);
    return found.value_or(number);
}

void NameMapper::MapNumbers(EntryRecord& record)
{
    if (record.type == EntryType::PhoneCall)
        record.callStatus = MapTableName(m_target.CallStatuses(), m_source.callStatuses, record.callStatus);
    if (record.type == EntryType::Expense)
        record.expenseType = MapTableName(m_target.ExpenseTypes(), m_source.expenseTypes, record.expenseType);
    if (record.type == EntryType::Address) {
        // A format without a counterpart becomes StandardFormat and is not noted as lost.
        const KVAddressLayout* layout =
            m_target.AddressFormats().FindFormat(m_source.addressFormats[record.address.format]);
        record.address.format = layout ? layout->GetNumber() : AddressFields::StandardFormat;
    }
}

void NameMapper::NoteLoss(const QString& name)
{
    // The same name can fail for several owners or kinds but is listed once.
    if (!m_lostNames.contains(name))
        m_lostNames.append(name);
}
