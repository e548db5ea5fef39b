/*
 * Stores who may schedule for one user as an optional set, where no set means everyone.
 */
#include "engine/whocat/OXScheduleRights.h"

#include "engine/OXDatabase.h"
#include "engine/tables/RecordJson.h"
#include "engine/whocat/OXUsers.h"

OXScheduleRights::OXScheduleRights(OXDatabase& database, int user)
    : KVGenericRecord(database, RecordKind::ScheduleRights, user)
{
}

bool OXScheduleRights::MayChange() const
{
    return Owner() == Database().CurrentUser() && !Database().Users().IsProxy();
}

void OXScheduleRights::Set(int user, bool allowed)
{
    // The first refusal has to write out everyone else: with users 0, 1 and 5, refusing 5 stores 0
    // and 1. Allowing someone while there is no set changes nothing, so later users stay allowed.
    if (!m_users && !allowed)
        m_users = Database().Users().AllUsers();
    if (m_users)
        m_users->SetUser(user, allowed);
}

QJsonObject OXScheduleRights::ToJson() const
{
    return m_users ? QJsonObject{{"users", SetToJson(*m_users)}} : QJsonObject();
}

void OXScheduleRights::FromJson(const QJsonObject& json)
{
    // A missing key means everyone, while an empty list means nobody but the owner.
    m_users = json.contains("users") ? std::optional(SetFromJson(json["users"])) : std::nullopt;
}
