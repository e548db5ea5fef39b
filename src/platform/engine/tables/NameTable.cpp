/*
 * Gives names to a run of numbers whose length is set by the defaults passed at construction.
 * Renaming and loading replace texts but neither add nor remove a position, so a number keeps its
 * place in the table. The derived tables supply the defaults and decide who may change them.
 */
#include "engine/tables/NameTable.h"

#include "engine/OXDatabase.h"
#include "engine/tables/RecordJson.h"

NameTable::NameTable(OXDatabase& database, RecordKind kind, const QStringList& defaults)
    : KVGenericRecord(database, kind)
    , m_defaults(defaults)
    , m_names(defaults)
{
}

std::optional<int> NameTable::Find(const QString& name) const
{
    // The lowest index wins if two names differ only in case.
    for (int index = 0; index < m_names.size(); ++index) {
        if (m_names[index].compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

void NameTable::SetName(int index, const QString& name)
{
    if (index >= 0 && index < m_names.size())
        m_names[index] = name.left(MaxNameLength);
}

QJsonObject NameTable::ToJson() const
{
    return {{"names", QJsonArray::fromStringList(m_names)}};
}

void NameTable::FromJson(const QJsonObject& json)
{
    // Starts from the defaults, not from the current names, so an empty object brings the defaults
    // back.
    m_names = TextsFromJson(json["names"], m_defaults);
}

OXCallStatus::OXCallStatus(OXDatabase& database)
    : NameTable(database, RecordKind::CallStatuses,
                {"Completed", "Left Message", "No Answer", "Busy", "Call Back", "Returned Call", "Voice Mail",
                 "Wrong Number"})
{
}

bool OXCallStatus::MayChange() const
{
    // Narrower than the test for expense types: a database manager who is not the supervisor is
    // refused.
    return Database().CurrentUser() == SupervisorUser;
}

OXExpenseType::OXExpenseType(OXDatabase& database)
    : NameTable(database, RecordKind::ExpenseTypes,
                {"Entertainment", "Mileage", "Meals", "Lodging", "Airfare", "Car Rental", "Taxi", "Fuel", "Parking",
                 "Tolls", "Telephone", "Postage", "Supplies", "Gifts", "Tips", "Miscellaneous"})
{
}

bool OXExpenseType::MayChange() const
{
    return Database().IsSupervisor();
}
