/*
 * Holds a fixed set of four dial codes whose owner, chosen by the scope at construction, decides
 * who may change them. Codes are kept as one JSON array, and lookups by number pick the table
 * first and then the slot.
 */
#include "engine/tables/DialCodeTable.h"

#include "engine/OXDatabase.h"
#include "engine/tables/StoredTables.h"

#include <QJsonArray>

DialCodeTable::DialCodeTable(OXDatabase& database, DialCodeScope scope)
    : KVGenericRecord(database, RecordKind::DialCodes, scope == DialCodeScope::Shared ? Shared : database.CurrentUser())
{
}

bool DialCodeTable::MayChange() const
{
    if (Owner() == Shared)
        return Database().IsNetwork() && Database().CurrentUser() == SupervisorUser;
    return Owner() == Database().CurrentUser();
}

DialCode DialCodeTable::Get(int index) const
{
    return index >= 0 && index < Count ? m_codes[index] : DialCode();
}

void DialCodeTable::Set(int index, const DialCode& code)
{
    // An index outside the table is ignored, and longer texts are cut to the limits.
    if (index >= 0 && index < Count)
        m_codes[index] = {code.name.left(DialCode::MaxNameLength), code.code.left(DialCode::MaxCodeLength)};
}

QJsonObject DialCodeTable::ToJson() const
{
    QJsonArray codes;
    for (const DialCode& code : m_codes)
        codes.append(QJsonObject{{"name", code.name}, {"code", code.code}});
    return {{"codes", codes}};
}

void DialCodeTable::FromJson(const QJsonObject& json)
{
    const QJsonValue codes = json["codes"];
    // Runs over all slots, not over the stored array: with two stored codes, slots 2 and 3 become
    // empty.
    for (int index = 0; index < Count; ++index)
        m_codes[index] = {codes[index]["name"].toString(), codes[index]["code"].toString()};
}

DialCode DialCodeByNumber(const OXDatabase& database, int number)
{
    // Number 3 is shared index 2 and number 6 is user index 1. Numbers 0 and 9 become -1 and 4,
    // which Get answers with an unused code.
    if (number < DialCodeTable::FirstUserNumber)
        return database.Tables().DialCodes(DialCodeScope::Shared).Get(number - DialCodeTable::FirstSharedNumber);
    return database.Tables().DialCodes(DialCodeScope::User).Get(number - DialCodeTable::FirstUserNumber);
}
