/*
 * Carries the names behind the numbers that exported entries use: assignees, categories, call
 * statuses, expense types and address formats. Of collects them from a database, KeepOnly cuts
 * them down, and ToJson and FromJson take them through the file. Both JSON functions must agree on
 * the keys, because a missing key reads as empty, false or 0 without an error.
 */
#include "engine/exchange/NameDirectory.h"

#include "engine/OXDatabase.h"
#include "engine/tables/KVAddressCustomization.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/RecordJson.h"
#include "engine/whocat/KVWhoCatMgr.h"

namespace {

// The flags and the slot together identify the item, and ItemFromJson builds the same key from
// them. The other values belong to the row.
QJsonObject ItemToJson(const OXWhoCatItem& item, const OXWhoCatData::Row& row)
{
    return {{"category", item.kind.IsCategory()},
            {"personal", item.kind.IsPersonal()},
            {"group", item.kind.IsGroup()},
            {"slot", item.slot},
            {"name", row.name},
            {"description", row.description},
            {"user", row.isUser},
            {"members", SetToJson(row.members)}};
}

OXWhoCatItem ItemFromJson(const QJsonValue& json)
{
    // A missing flag reads as false, so an item without any flags becomes a shared assignee that
    // is no group.
    const WhoCatFamily family = json["category"].toBool() ? WhoCatFamily::Categories : WhoCatFamily::Assignees;
    return {WhoCatKind::Of(family, json["personal"].toBool(), json["group"].toBool()), json["slot"].toInt()};
}

} // namespace

NameDirectory NameDirectory::Of(const OXDatabase& database)
{
    NameDirectory names{.network = database.IsNetwork(), .user = database.CurrentUser()};
    const KVWhoCatMgr& whoCat = database.WhoCat();
    for (const WhoCatFamily family : AllWhoCatFamilies) {
        // Only slots in use are asked for, so empty rows do not get into the file.
        for (const OXWhoCatItem& item : whoCat.ItemsOf(family, whoCat.InUse(family)))
            names.items[item] = whoCat.Table(item.kind).GetRow(item.slot);
    }
    names.callStatuses = database.CallStatuses().Names();
    names.expenseTypes = database.ExpenseTypes().Names();
    for (const KVAddressLayout& layout : database.AddressFormats().Layouts())
        names.addressFormats[layout.GetNumber()] = layout.GetName();
    return names;
}

NameDirectory NameDirectory::FromJson(const QJsonObject& json)
{
    NameDirectory names{.network = json["network"].toBool(), .user = json["user"].toInt()};
    for (const QJsonValue item : json["items"].toArray()) {
        // The item is the key, so if the file names the same one twice, the later row replaces the
        // earlier.
        names.items[ItemFromJson(item)] = {item["name"].toString(), item["description"].toString(),
                                           item["user"].toBool(), SetFromJson(item["members"])};
    }
    names.callStatuses = json["callStatuses"].toVariant().toStringList();
    names.expenseTypes = json["expenseTypes"].toVariant().toStringList();
    for (const QJsonValue format : json["addressFormats"].toArray())
        names.addressFormats[format["number"].toInt()] = format["name"].toString();
    return names;
}

QJsonObject NameDirectory::ToJson() const
{
    QJsonArray itemList;
    for (const auto& [item, row] : items)
        itemList.append(ItemToJson(item, row));
    QJsonArray formats;
    // Each format is an object with its number and name, as the keys of a JSON object could only
    // be text.
    for (const auto& [number, name] : addressFormats)
        formats.append(QJsonObject{{"number", number}, {"name", name}});
    return {{"network", network},
            {"user", user},
            {"items", itemList},
            {"callStatuses", QJsonArray::fromStringList(callStatuses)},
            {"expenseTypes", QJsonArray::fromStringList(expenseTypes)},
            {"addressFormats", formats}};
}

// Empty when the slot is unknown, belongs to an assignee who is no user, or has a name of nothing
// but spaces. The import then gives the entries to the current user without asking.
QString NameDirectory::UserName(int slot) const
{
    const auto found = items.find(OXWhoCatItem::OfUser(slot));
    return found != items.end() && found->second.isUser ? found->second.name.trimmed() : QString();
}

// The set is a copy that grows here, and the caller's stays as it was. Items of the other family
// are not touched; an empty set removes the whole family.
void NameDirectory::KeepOnly(WhoCatFamily family, WhoCatBitSet set)
{
    // A group that is kept needs the names of its members. If the set holds only group 12 with
    // members 3 and 5, it becomes 3, 5 and 12. This must happen before the erasing, which would
    // otherwise remove 3 and 5.
    for (const auto& [item, row] : items) {
        if (item.kind.family == family && item.IsIn(set))
            set |= row.members;
    }
    std::erase_if(items,
                  [&](const auto& named) { return named.first.kind.family == family && !named.first.IsIn(set); });
}
