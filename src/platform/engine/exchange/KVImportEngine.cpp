/*
 * Merges the entries of an export file into the database in passes whose order matters. The first
 * pass decodes everything and collects the owners; then the unknown owners are settled, since the
 * answers decide how entries are mapped or whether they are skipped. The second pass decodes
 * again, chunk by chunk, and stores or reconciles each entry. Links are only noted meanwhile and
 * made at the end, because the other entry may come later in the file.
 */
#include "engine/exchange/KVImportEngine.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/exchange/EntryDifferences.h"
#include "engine/exchange/ExportedEntry.h"
#include "engine/exchange/OXExportFile.h"
#include "engine/exchange/WriteBatches.h"
#include "engine/record/UserAccess.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

#include <QThread>

#include <future>

namespace {

/// So many lines are decoded together, on several threads, between two reports of progress.
constexpr qsizetype LinesPerChunk = 1000;
constexpr int MostDecodingThreads = 4;

using DecodedEntries = std::vector<std::optional<ExportedEntry>>;

/// Decoding is most of the work of reading a file and each line stands alone, so the lines of a chunk are shared
/// out among a few threads. Nothing else runs meanwhile.
DecodedEntries DecodeLines(const QByteArrayList& lines, qsizetype first, qsizetype count)
{
    // The vector has its full size before any thread starts, and each thread writes only to its
    // own elements, so no lock is needed.
    DecodedEntries entries(count);
    const auto decodeSlice = [&](qsizetype begin, qsizetype end) {
        for (qsizetype index = begin; index < end; ++index)
            entries[index] = ExportedEntry::Decode(lines[first + index]);
    };
    const qsizetype threads = std::clamp(QThread::idealThreadCount(), 1, MostDecodingThreads);
    // Rounded up, so that no line is left over: 10 lines on 4 threads make slices of 3, 3, 3 and
    // 1. Few lines may need fewer threads, as 5 lines make 2, 2 and 1.
    const qsizetype slice = (count + threads - 1) / threads;
    std::vector<std::future<void>> helpers;
    for (qsizetype begin = slice; begin < count; begin += slice)
        helpers.push_back(std::async(std::launch::async, decodeSlice, begin, std::min(begin + slice, count)));
    // The calling thread takes the first slice itself, which is why the helpers start at the
    // second.
    decodeSlice(0, std::min(slice, count));
    // Waits for each helper, and passes on an exception thrown in it.
    for (std::future<void>& helper : helpers)
        helper.get();
    return entries;
}

/// Calls take(chunk, first) for the decoded lines of each chunk in turn, after reporting the progress.
Result ForEachChunk(const QByteArrayList& lines, KVTaskFeedbackProtocol& feedback,
                    const std::function<Result(DecodedEntries&, qsizetype)>& take)
{
    // 2,300 lines make chunks that begin at 0, 1,000 and 2,000, the last with 300 lines. Without
    // lines nothing is called and the result is Ok.
    for (qsizetype first = 0; first < lines.size(); first += LinesPerChunk) {
        if (!feedback.Step(first, lines.size()))
            return Result::Cancelled;
        DecodedEntries chunk = DecodeLines(lines, first, std::min(LinesPerChunk, lines.size() - first));
        KV_TRY(take(chunk, first));
    }
    return Result::Ok;
}

/// Reads every entry, and so also makes sure that all of them can be read.
Fallible<std::set<int>> FindOwners(const ExportFileContent& content, KVTaskFeedbackProtocol& feedback)
{
    // These are user numbers of the file, not of this database. The set makes sure that each owner
    // is asked about once, however many entries he has.
    std::set<int> owners;
    KV_TRY(ForEachChunk(content.entries, feedback, [&](const DecodedEntries& chunk, qsizetype) {
        for (const std::optional<ExportedEntry>& entry : chunk) {
            // A single unreadable line rejects the whole file. MergeAll relies on this when it
            // uses the decoded entries without testing them.
            if (!entry)
                return Result::Damaged;
            owners.insert(entry->record.rights.owner);
        }
        return Result::Ok;
    }));
    return owners;
}

// Gives NoEntry when no entry has this UUID. The column is compared in the 16-byte RFC 4122 form.
EntryId FindEntry(OXDatabase& database, const QUuid& uuid)
{
    const auto id = database.Sql().QueryNumber("SELECT entry FROM entry_bodies WHERE uuid = ?", uuid.toRfc4122());
    return static_cast<EntryId>(id.value_or(NoEntry));
}

bool WasDeleted(OXDatabase& database, const QUuid& uuid)
{
    return database.Sql().QueryNumber("SELECT 1 FROM tombstones WHERE uuid = ?", uuid.toRfc4122()).has_value();
}

// Tells whether the question may offer to add the user. An assignee who already has the name, or a
// table without a free slot, rules it out.
bool MayAddUser(const OXDatabase& database, const QString& name)
{
    const KVWhoCatMgr& whoCat = database.WhoCat();
    return database.IsNetwork() && database.Users().MayManageUsers() && !whoCat.FindItem(SharedAssigneeNames, name) &&
           whoCat.Table(SharedAssigneeNames).FreeSlot();
}

} // namespace

KVImportEngine::KVImportEngine(OXDatabase& database, OXImportUIFunctor& questions)
    : m_database(database)
    , m_questions(questions)
{
}

Result KVImportEngine::Import(const QByteArray& file, KVTaskFeedbackProtocol& feedback)
{
    if (!m_database.Access().CanAdd())
        return Result::AccessDenied;
    const Fallible<ExportFileContent> content = ExportFileContent::Parse(file);
    KV_TRY(content.Status());
    const Fallible<std::set<int>> owners = FindOwners(*content, feedback);
    KV_TRY(owners.Status());

    // SettleUsers and all later steps use the mapper, so it must exist before them.
    m_names.emplace(m_database, content->names);
    KV_TRY(SettleUsers(*owners));
    const Result merged = MergeAll(content->entries, feedback);
    // After a cancel the entries brought in so far stay, so they get their links too. Any other
    // failure skips this.
    if (merged == Result::Ok || merged == Result::Cancelled)
        KV_TRY(RestoreLinks());
    return merged;
}

ImportOmissions KVImportEngine::Omissions() const
{
    // The mapper is still missing when Import ended before the names were read; there are no lost
    // names to tell of then.
    return {.refused = m_refused, .lostNames = m_names ? m_names->LostNames() : QStringList()};
}

// Decides for each owner whom the mapper does not find: the user is added, replaced by the current
// user, or skipped. Entries of a skipped owner are passed over by Merge and do not count as
// refused.
Result KVImportEngine::SettleUsers(const std::set<int>& owners)
{
    for (const int owner : owners) {
        if (m_names->FindUser(owner))
            continue;
        const QString name = m_names->Source().UserName(owner);
        // Without a name there is nothing to ask.
        const UnknownUserChoice choice = name.isEmpty()
                                             ? UnknownUserChoice::AssignToCurrentUser
                                             : m_questions.AskUnknownUser(name, MayAddUser(m_database, name));
        if (choice == UnknownUserChoice::Add)
            KV_TRY(m_database.WhoCat().AddItem({.kind = SharedAssigneeNames, .name = name, .isUser = true}).Status());
        else if (choice == UnknownUserChoice::AssignToCurrentUser)
            m_names->Substitute(owner, m_database.CurrentUser());
        else
            m_skippedUsers.insert(owner);
    }
    return Result::Ok;
}

Result KVImportEngine::MergeAll(const QByteArrayList& lines, KVTaskFeedbackProtocol& feedback)
{
    WriteBatches batches(m_database, feedback);
    // This step precedes the adding of names, so a cancel noticed here adds none.
    KV_TRY(batches.Step(0, lines.size()));
    m_names->AddAllNames();
    // The batches report the progress of the writing.
    KV_TRY(ForEachChunk(lines, NoFeedback(), [&](const DecodedEntries& chunk, qsizetype first) {
        for (qsizetype index = 0; index < std::ssize(chunk); ++index) {
            // The position counts through the whole file: index 5 of the chunk that begins at
            // 2,000 is reported as 2,005.
            KV_TRY(batches.Step(first + index, lines.size()));
            const Result result = Merge(*chunk[index], batches);
            // A refused entry is counted and the import goes on; other failures, a cancel among
            // them, end it.
            if (IsRefusal(result))
                ++m_refused;
            else
                KV_TRY(result);
        }
        return Result::Ok;
    }));
    return batches.Commit();
}

Result KVImportEngine::Merge(const ExportedEntry& exported, WriteBatches& batches)
{
    if (m_skippedUsers.contains(exported.record.rights.owner))
        return Result::Ok;

    OXEntry entry(m_database);
    if (const EntryId id = FindEntry(m_database, exported.record.uuid); id != NoEntry) {
        KV_TRY(entry.ReadById(id));
        // The question would show an entry that is not the user's to see.
        return entry.CanView() ? Reconcile(entry, exported, batches) : Result::AccessDenied;
    }

    // The mapping changes the entry's own copy, while the exported record keeps the numbers of the
    // file.
    entry.Record() = exported.record;
    m_names->Map(entry.Record());
    // Under its old revision, the next synchronisation would take it for the version that was deleted.
    if (WasDeleted(m_database, exported.record.uuid))
        entry.Record().revision = 0;
    return Store(entry, exported.links);
}

Result KVImportEngine::Reconcile(const OXEntry& existing, const ExportedEntry& exported, WriteBatches& batches)
{
    const EntryRecord& stored = existing.Record();
    // For the same UUID, an equal revision is taken to mean an equal entry, and nothing is
    // compared.
    if (stored.revision == exported.record.revision) {
        ++m_matches.unchanged;
        return Result::Ok;
    }
    OXEntry incoming(m_database);
    // This refers to the record inside incoming, so every change to it below is part of what Store
    // writes.
    EntryRecord& record = incoming.Record() = exported.record;
    // Comparing comes after the mapping, because EntryDifferences needs both records in this
    // database's numbers.
    m_names->Map(record, &stored);
    const QStringList differences = EntryDifferences(m_database, stored, record);
    if (differences.isEmpty()) {
        ++m_matches.unchanged;
        return Result::Ok;
    }

    // The question may wait for the user for a long time, so the writes made so far are committed
    // first. They also stay when the answer is Cancel.
    KV_TRY(batches.Commit());
    const ReconcileAnswer answer = m_questions.Reconcile(existing, incoming, differences);
    switch (answer) {
    case ReconcileAnswer::Cancel:
        return Result::Cancelled;
    case ReconcileAnswer::Existing:
        ++m_matches.kept;
        return Result::Ok;
    case ReconcileAnswer::Incoming:
        // With the stored id the write goes to the existing entry. The recipients' states are
        // those of this database and are not taken from the file.
        record.id = stored.id;
        record.delivery = stored.delivery;
        break;
    case ReconcileAnswer::Both:
        // The first mapping was made with the stored record in view. A separate entry starts again
        // from the file's record and is mapped without it.
        record = exported.record;
        m_names->Map(record);
        break;
    }
    // The choice is a change of this database's own, however old the version that was chosen.
    record.revision = 0;
    // The entry counts as replaced only after the write. A refusal returns from here and is
    // counted by MergeAll instead.
    KV_TRY(Store(incoming, exported.links));
    // Both entries are kept, so the incoming one counts among the added.
    if (answer == ReconcileAnswer::Incoming)
        ++m_matches.replaced;
    return Result::Ok;
}

Result KVImportEngine::Store(OXEntry& entry, const std::vector<QUuid>& links)
{
    // The write comes first, since the links are noted under the entry's id and a new entry has
    // none before it.
    KV_TRY(entry.WriteImported());
    for (const QUuid& link : links) {
        m_links.emplace_back(entry.Id(), link);
        m_linkedImports.insert(entry.Id());
    }
    return Result::Ok;
}

Result KVImportEngine::RestoreLinks()
{
    // Runs without feedback, so that a cancelled import can still finish its links.
    WriteBatches batches(m_database, NoFeedback());
    for (const auto& [id, uuid] : m_links) {
        KV_TRY(batches.Step(0, 0));
        const EntryId other = FindEntry(m_database, uuid);
        // The other entry may not be in this database, and an entry is not linked to itself.
        if (other == NoEntry || other == id)
            continue;
        // The regular way is tried first. If it denies access although the other entry also
        // brought links in this import, the rows are written directly, one for each direction:
        // entries 7 and 9 give (7, 9) and (9, 7). Rows that exist already are left as they are.
        Result result = m_database.LinkEntries(id, other);
        // A manager may have brought in both ends for a user who keeps them private.
        if (result == Result::AccessDenied && m_linkedImports.contains(other))
            result = m_database.Sql().Execute("INSERT OR IGNORE INTO links VALUES (?1, ?2), (?2, ?1)", id, other);
        // A refused link is left out without being counted; other failures end the work.
        if (!IsRefusal(result))
            KV_TRY(result);
    }
    return batches.Commit();
}
