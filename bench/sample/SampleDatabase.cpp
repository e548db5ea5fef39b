/*
 * Builds a sample database in two stages: first the people and categories that entries can refer
 * to, then the entries themselves, in one transaction. SampleEntries decides the type and contents
 * of each entry, and OXEntry writes it. CreateSampleDatabase makes the file, opens it as
 * supervisor and hands it to the same filling.
 */
#include "sample/SampleDatabase.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "sample/SampleEntries.h"
#include "sample/SilentListener.h"

namespace {

constexpr const char* People[] = {"Alice Moreno", "Bruno Keller", "Chen Wei", "Dana Fox", "Emil Sorensen"};
constexpr const char* Categories[] = {"Clients", "Family", "Finance", "Marketing", "Personal", "Suppliers", "Travel"};

// The names go to the shared part in a network database and to the personal part otherwise.
// `colleagues` stays empty outside a network, and SampleEntries takes that as its sign to make no
// messages and to share nothing.
Result AddMembers(OXDatabase& database, SampleMembers& members)
{
    const bool network = database.IsNetwork();
    const WhoCatPart part = network ? WhoCatPart::SharedNames : WhoCatPart::PersonalNames;
    for (const char* name : People) {
        const auto item =
            database.WhoCat().FindOrAddItem({.kind = {WhoCatFamily::Assignees, part}, .name = name, .isUser = network});
        KV_TRY(item.Status());
        members.assignees.push_back(item->AsSet());
        if (network)
            members.colleagues.push_back(item->slot);
    }
    for (const char* name : Categories) {
        const auto item = database.WhoCat().FindOrAddItem({.kind = {WhoCatFamily::Categories, part}, .name = name});
        KV_TRY(item.Status());
        members.categories.push_back(item->AsSet());
    }
    return Result::Ok;
}

} // namespace

Result FillSampleDatabase(OXDatabase& database, int entryCount)
{
    SampleMembers members;
    KV_TRY(AddMembers(database, members));
    SampleEntries entries(entryCount, std::move(members));

    Transaction transaction(database.Sql());
    for (int index = 0; index < entryCount; ++index) {
        OXEntry entry(database);
        // NextType comes before Fill, with the index rising, because both throw the same dice:
        // another order would give other entries.
        entry.InitNew(entries.NextType(index));
        entries.Fill(entry.Record(), index);
        KV_TRY(entry.WriteImported());
    }
    return transaction.Commit();
}

Result CreateSampleDatabase(const QString& path, DatabaseKind kind, int entryCount)
{
    SilentListener listener(SamplePassword);
    OXDatabase database(listener);
    KV_TRY(database.Create(path, kind, {}, {.supervisor = kind == DatabaseKind::Network ? SamplePassword : ""}));
    KV_TRY(database.Open(path, text::Supervisor));
    return FillSampleDatabase(database, entryCount);
}
