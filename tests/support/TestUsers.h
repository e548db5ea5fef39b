// Short ways for a test to add users, assignees and categories.
#pragma once

#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "support/TestDatabase.h"

inline constexpr WhoCatKind SharedAssigneeGroups{WhoCatFamily::Assignees, WhoCatPart::SharedGroups};
inline constexpr WhoCatKind PersonalCategories{WhoCatFamily::Categories, WhoCatPart::PersonalNames};
inline constexpr WhoCatKind SharedCategories{WhoCatFamily::Categories, WhoCatPart::SharedNames};

/// These fail the test when the engine refuses.
OXWhoCatItem AddWhoCat(OXDatabase& database, const WhoCatEditRecord& record);
int AddUser(OXDatabase& database, const QString& name, const QString& password = {});

/// Locks a working copy of a stored table, lets `edit` change it, and writes it.
template <typename Record, typename Edit>
Result ChangeTable(Record&& record, Edit edit)
{
    KV_TRY(record.Lock());
    edit(record);
    return record.WriteChanges();
}
