// Who may put items on one user's schedule.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/values/WhoCatBitSet.h"

#include <optional>

/// Everyone may, later users too, until the user takes the right from someone. Only the user changes it, and no proxy.
class OXScheduleRights : public KVGenericRecord {
public:
    OXScheduleRights(OXDatabase& database, int user);

    bool MayChange() const override;

    bool IsRestricted() const { return m_users.has_value(); }
    bool Has(int user) const { return user == Owner() || !m_users || m_users->HasUser(user); }
    void Set(int user, bool allowed);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    std::optional<WhoCatBitSet> m_users;
};
