/*
 * Supplies the column order of each entry type for text files and keeps the export's orders in the
 * settings. Loading starts from the built-in defaults and replaces a type's order where the
 * settings hold a list for it. Saving writes one list of display names per type, and loading
 * resolves those names through the database again, so both calls need the same database to give
 * back the same orders.
 */
#include "database/exchange/text/FieldOrders.h"

#include "engine/settings/OXInitFile.h"
#include "engine/tables/FieldNames.h"

namespace {

// An unknown name becomes FieldKind::None and must pass the same test against the offered fields
// as any other kind. A repeated field keeps its first place: the names A, B, A give the order A,
// B.
FieldOrder OrderOfNames(const OXDatabase& database, EntryType type, const QStringList& names)
{
    const FieldOrder offered = OfferedFields(type);
    FieldOrder order;
    for (const QString& name : names) {
        const FieldKind kind = FindFieldKind(database, type, name).value_or(FieldKind::None);
        if (std::ranges::count(offered, kind) > 0 && std::ranges::count(order, kind) == 0)
            order.push_back(kind);
    }
    return order;
}

} // namespace

FieldOrders DefaultFieldOrders()
{
    using enum FieldKind;
    // clang-format off
    return {
        {EntryType::Schedule, {Type, Date, AlarmTime, AdvanceNotice, BeginTime, EndTime, Text, Assignee, Category}},
        {EntryType::Task, {Type, Date, AlarmTime, AdvanceNotice, DateFinished, Priority, ElapsedTime, StartDate,
                           StartTime, Text, Assignee, Category}},
        {EntryType::Address, {Type, Date, AlarmTime, AdvanceNotice, LastName, FirstName, Salutation, JobTitle, Company,
                              WorkAddress1, WorkAddress2, WorkAddress3, WorkCity, WorkState, WorkZip, WorkCountry,
                              Phone1, Phone2, Phone3, Phone4, Phone5, Phone6, Text, Assignee, Category}},
        {EntryType::Note, {Type, Date, AlarmTime, AdvanceNotice, Text, Assignee, Category}},
        {EntryType::Message, {Type, Date, From, Subject, Text, Addressee, Category}},
        {EntryType::PhoneCall, {Type, Date, BeginTime, ElapsedTime, NameCompany, Phone, Status, Text, Assignee,
                                Category}},
        {EntryType::Expense, {Type, Date, CallOrExpenseType, Amount, Location, With, Purpose, Mileage, MileageRate,
                              Text, Assignee, Category}},
    };
    // clang-format on
}

FieldOrders LoadFieldOrders(const OXDatabase& database)
{
    FieldOrders orders = DefaultFieldOrders();
    OXInitFile settings;
    settings.SelectSection(ExportSection);
    for (auto& [type, order] : orders) {
        // The test tells a type that was never stored, which keeps its default, from one whose
        // stored list yields no fields, which gets an empty order.
        if (settings.SubsectionNames().contains(EntryTypeName(type), Qt::CaseInsensitive))
            order = OrderOfNames(database, type, settings.ReadList(EntryTypeName(type)));
    }
    return orders;
}

void SaveFieldOrders(const OXDatabase& database, const FieldOrders& orders)
{
    OXInitFile settings;
    settings.CreateSection(ExportSection);
    for (const auto& [type, order] : orders) {
        QStringList names;
        for (const FieldKind kind : order)
            names << FieldDisplayName(database, type, kind);
        settings.WriteList(EntryTypeName(type), names);
    }
}
