/*
 * Keeps the set of users with the right as one JSON record, which only the supervisor may change.
 */
#include "engine/whocat/KVWhoCatRights.h"

#include "engine/OXDatabase.h"
#include "engine/tables/RecordJson.h"
#include "engine/whocat/OXUsers.h"

KVWhoCatRights::KVWhoCatRights(OXDatabase& database)
    : KVGenericRecord(database, RecordKind::WhoCatRights)
{
}

bool KVWhoCatRights::MayChange() const
{
    return Database().IsSupervisor();
}

bool KVWhoCatRights::CanAddModifyShared(int user) const
{
    // The supervisor and the manager pass by their role, so they have the right even when the
    // stored set does not name them.
    return m_users.HasUser(user) || Database().Users().IsManager(user);
}

QJsonObject KVWhoCatRights::ToJson() const
{
    return {{"users", SetToJson(m_users)}};
}

void KVWhoCatRights::FromJson(const QJsonObject& json)
{
    m_users = SetFromJson(json["users"]);
}
