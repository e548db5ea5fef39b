/*
 * Keeps one user's settings and converts them to and from JSON. SetDefaults is the one place that
 * stores default assignees and categories; loading, replacing an item and choosing an own assignee
 * all go through it, so its rules hold for each of them. The setters that return a result ask
 * OXUsers whether this is a proxy session before they change anything.
 */
#include "engine/whocat/UserRecord.h"

#include "engine/OXDatabase.h"
#include "engine/tables/RecordJson.h"
#include "engine/whocat/OXUsers.h"

namespace {

QJsonObject DefaultsToJson(const WhoCatDefaults& defaults)
{
    QJsonObject json{{"assignment", SetToJson(defaults.assignment)}};
    // The key is left out when the search is unrestricted, which DefaultsFromJson tells from a
    // stored set by the missing string.
    if (defaults.search)
        json["search"] = SetToJson(*defaults.search);
    return json;
}

WhoCatDefaults DefaultsFromJson(const QJsonValue& json)
{
    WhoCatDefaults defaults{SetFromJson(json["assignment"]), std::nullopt};
    if (json["search"].isString())
        defaults.search = SetFromJson(json["search"]);
    return defaults;
}

} // namespace

UserRecord::UserRecord(OXDatabase& database)
    : UserRecord(database, database.CurrentUser())
{
}

UserRecord::UserRecord(OXDatabase& database, int user)
    : KVGenericRecord(database, RecordKind::User, user)
{
}

bool UserRecord::MayChange() const
{
    // In a proxy session the current user is the one worked as, so this test does not tell a proxy
    // from the owner. That is why the setters for rights, password and grants ask IsProxy
    // themselves.
    return Owner() == Database().CurrentUser();
}

Result UserRecord::SetDefaultRights(DefaultRights rights)
{
    if (Database().Users().IsProxy())
        return Result::AccessDenied;
    m_defaultRights = rights;
    return Result::Ok;
}

void UserRecord::SetOwnAssignee(const OXWhoCatItem& item)
{
    m_ownAssignee = item.AsSet();
    // Empty defaults make SetDefaults fall back to m_ownAssignee, which must therefore be set
    // first. The search becomes unrestricted.
    SetDefaults(WhoCatFamily::Assignees, {});
}

void UserRecord::SetDefaults(WhoCatFamily family, const WhoCatDefaults& defaults)
{
    WhoCatDefaults& stored = m_defaults[static_cast<int>(family)];
    stored = defaults;
    // New entries always need an assignee, and must show up under the default search.
    if (family == WhoCatFamily::Assignees && stored.assignment.IsEmpty())
        stored.assignment = m_ownAssignee;
    // For both families, an assignment {2} with a search {5} is stored with the search {2, 5}. An
    // unrestricted search needs no addition.
    if (stored.search)
        *stored.search |= stored.assignment;
}

Result UserRecord::ChangePassword(const QString& oldPassword, const QString& newPassword)
{
    if (Database().Users().IsProxy() || Owner() == GuestUser)
        return Result::AccessDenied;
    if (PasswordHash::IsBlank(newPassword) && Database().Users().MustHavePassword(Owner()))
        return Result::PasswordNeeded;
    return m_password.Change(oldPassword, newPassword);
}

Result UserRecord::SetProxyGrants(const WhoCatBitSet& users)
{
    if (Database().Users().IsProxy())
        return Result::AccessDenied;
    // The new set replaces the old grants as a whole. Whatever is not a user is dropped, and so is
    // the guest, even if chosen.
    m_proxyGrants = users & Database().Users().AllUsers();
    m_proxyGrants.SetUser(GuestUser, false);
    return Result::Ok;
}

bool UserRecord::Mentions(const OXWhoCatItem& item) const
{
    const WhoCatDefaults& defaults = Defaults(item.kind.family);
    if (item.IsIn(defaults.assignment | defaults.search.value_or(WhoCatBitSet())))
        return true;
    return !item.kind.IsCategory() && item.IsIn(m_ownAssignee | m_proxyGrants);
}

void UserRecord::Replace(const OXWhoCatItem& item, const WhoCatBitSet& replacement)
{
    if (!item.kind.IsCategory()) {
        m_ownAssignee = m_ownAssignee.Without(item.AsSet());
        m_proxyGrants = m_proxyGrants.Without(item.AsSet());
    }
    const auto replaced = [&](const WhoCatBitSet& set) {
        // Replacing B by C turns {A, B} into {A, C}, but a set without B does not gain C. With an
        // empty replacement, B is just removed.
        return item.IsIn(set) ? set.Without(item.AsSet()) | replacement : set;
    };
    WhoCatDefaults defaults = Defaults(item.kind.family);
    defaults.assignment = replaced(defaults.assignment);
    if (defaults.search)
        defaults.search = replaced(*defaults.search);
    // A search for nothing would hide every entry.
    if (defaults.search && defaults.search->IsEmpty())
        defaults.search.reset();
    // An assignment emptied above falls back to the own assignee, from which the item has already
    // been removed, so the fallback cannot bring it back. The empty search had to be reset before
    // this call, which would otherwise fill it with the assignment and leave it restricted.
    SetDefaults(item.kind.family, defaults);
}

QJsonObject UserRecord::ToJson() const
{
    return {{"notifyOfSchedule", m_options.notifyOfSchedule},
            {"notifyOfTasks", m_options.notifyOfTasks},
            {"findConflicts", m_options.findConflicts},
            {"displayOwnName", m_options.displayOwnName},
            {"defaultRights", static_cast<int>(m_defaultRights)},
            {"ownAssignee", SetToJson(m_ownAssignee)},
            {"assignees", DefaultsToJson(Defaults(WhoCatFamily::Assignees))},
            {"categories", DefaultsToJson(Defaults(WhoCatFamily::Categories))},
            {"password", m_password.Stored()},
            {"mailName", m_mailName},
            {"proxyGrants", SetToJson(m_proxyGrants)}};
}

void UserRecord::FromJson(const QJsonObject& json)
{
    const UserOptions standard;
    // A missing key takes the value that a new UserOptions has, so notifications stay on unless
    // they were switched off.
    m_options = {json["notifyOfSchedule"].toBool(standard.notifyOfSchedule),
                 json["notifyOfTasks"].toBool(standard.notifyOfTasks),
                 json["findConflicts"].toBool(standard.findConflicts),
                 json["displayOwnName"].toBool(standard.displayOwnName)};
    m_defaultRights = static_cast<DefaultRights>(json["defaultRights"].toInt());
    // An empty object gives the user's own slot as the own assignee. This must come before the
    // assignee defaults are set, since SetDefaults uses it when their assignment is empty.
    m_ownAssignee = json.isEmpty() ? WhoCatBitSet::OfUser(Owner()) : SetFromJson(json["ownAssignee"]);
    SetDefaults(WhoCatFamily::Assignees, DefaultsFromJson(json["assignees"]));
    SetDefaults(WhoCatFamily::Categories, DefaultsFromJson(json["categories"]));
    m_password = PasswordHash::FromStored(json["password"].toString());
    m_mailName = json["mailName"].toString();
    m_proxyGrants = SetFromJson(json["proxyGrants"]);
}
