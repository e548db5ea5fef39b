// Who may add and modify shared assignees and categories, and delete shared categories.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/values/WhoCatBitSet.h"

/// The supervisor and the database manager always may, and only they change this table. The guest never may.
class KVWhoCatRights : public KVGenericRecord {
public:
    explicit KVWhoCatRights(OXDatabase& database);

    bool MayChange() const override;

    bool CanAddModifyShared(int user) const;
    void SetCanAddModifyShared(int user, bool allowed) { m_users.SetUser(user, allowed && user != GuestUser); }

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    WhoCatBitSet m_users;
};
