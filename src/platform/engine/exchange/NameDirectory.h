// What the numbers in one database's entries stand for, so that the entries can be understood in another.
#pragma once

#include "engine/whocat/OXWhoCatData.h"

#include <QStringList>

#include <map>

class OXDatabase;

struct NameDirectory {
    bool network = false;
    /// Whose personal assignees and categories these are. Those of other users are not for this one to see.
    int user = SupervisorUser;
    std::map<OXWhoCatItem, OXWhoCatData::Row> items;
    QStringList callStatuses;
    QStringList expenseTypes;
    std::map<int, QString> addressFormats;

    /// As the database's current user sees it.
    static NameDirectory Of(const OXDatabase& database);
    static NameDirectory FromJson(const QJsonObject& json);
    QJsonObject ToJson() const;

    /// Empty for a slot that holds no user.
    QString UserName(int slot) const;
    /// Drops the family's items that are neither in the set nor members of its groups.
    void KeepOnly(WhoCatFamily family, WhoCatBitSet set);
};
