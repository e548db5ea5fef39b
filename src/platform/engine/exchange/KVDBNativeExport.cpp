/*
 * Writes the chosen entries to a file, followed by the names that they refer to. VisitEntries
 * calls WriteEntry for each entry, which adds its people and categories to the two used sets; the
 * directory can be cut down to these only when the last entry is written. The sets are not
 * cleared, so one object should write one file.
 */
#include "engine/exchange/KVDBNativeExport.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/exchange/ExportedEntry.h"

namespace {

Fallible<std::vector<QUuid>> LinksOf(const OXEntry& entry)
{
    std::vector<QUuid> links;
    if (!entry.Record().linked)
        return links;
    OXEntry other(entry.Database());
    // During an export this runs inside the snapshot held by VisitEntries, so the list of links
    // and the entries behind it belong to the same state. Entries that the user may not view are
    // left out, which keeps their UUIDs from the file.
    for (const EntryId id : entry.GetLinkedIds()) {
        KV_TRY(other.ReadById(id));
        if (other.CanView())
            links.push_back(other.Record().uuid);
    }
    return links;
}

// A set of people that is not joined here would leave its members without a name in a file limited
// to OfTheEntries.
WhoCatBitSet PeopleIn(const EntryRecord& record)
{
    const RecipientStates& states = record.delivery;
    return WhoCatBitSet::OfUser(record.rights.owner) | record.assignees | record.recipients | record.rights.viewUsers |
           record.rights.modifyUsers | states.inBasket | states.inHistory | states.answered | states.declined;
}

} // namespace

KVDBNativeExport::KVDBNativeExport(OXDatabase& database, QFileDevice& file)
    : m_database(database)
    , m_file(file)
{
}

Fallible<EntryVersions> KVDBNativeExport::WriteEntries(const OXEntrySet& ids, ExportedNames names,
                                                       KVTaskFeedbackProtocol& feedback)
{
    KV_TRY(m_file.Begin());
    Fallible<EntryVersions> written =
        VisitEntries(m_database, ids, feedback, [this](const OXEntry& entry) { return WriteEntry(entry); });
    KV_TRY(written.Status());

    NameDirectory directory = NameDirectory::Of(m_database);
    if (names == ExportedNames::OfTheEntries) {
        directory.KeepOnly(WhoCatFamily::Assignees, m_usedAssignees);
        directory.KeepOnly(WhoCatFamily::Categories, m_usedCategories);
    }
    KV_TRY(m_file.Finish(directory));
    return written;
}

Result KVDBNativeExport::WriteEntry(const OXEntry& entry)
{
    const Fallible<std::vector<QUuid>> links = LinksOf(entry);
    KV_TRY(links.Status());
    // This is a copy, so the cuts below do not touch the entry that was read.
    ExportedEntry exported{entry.Record(), *links};
    EntryRecord& record = exported.record;
    // From another owner's entry only the shared assignees and categories are exported. This has
    // to precede the gathering of used names, or the dropped ones would still reach the directory.
    if (record.rights.owner != m_database.CurrentUser()) {
        record.assignees = record.assignees.Shared();
        record.categories = record.categories.Shared();
    }
    m_usedAssignees |= PeopleIn(record);
    m_usedCategories |= record.categories;
    return m_file.Add(exported);
}
