/*
 * Compares an open database with a second one and brings the two together, first entry by entry
 * and then link by link. Entries are matched by UUID, since each database numbers its own, and
 * recorded revisions tell which version was made from which. Prepare opens the second database and
 * has Compare sort the differences into m_changes, which go one way, and m_conflicts, which need a
 * rule or a user's choice. Run works from those lists as they stand, so it must follow a Prepare
 * that completed its comparison. It applies changes, conflicts and links in that order, inside one
 * transaction per database, and notes the time last.
 */
#include "engine/maintenance/KVDBSynchroMgr.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryStore.h"
#include "engine/exchange/EntryDifferences.h"
#include "engine/exchange/NameMapper.h"
#include "engine/record/EntrySummary.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/OXUsers.h"
#include "os/Clock.h"

#include <QDateTime>
#include <QFileInfo>

#include <map>
#include <set>

#include <sys/stat.h>

namespace {

// Kept beside the entries of each database: when it was last synchronised with which other one.
constexpr char CreateHistory[] =
    "CREATE TABLE IF NOT EXISTS sync_history (partner TEXT PRIMARY KEY, synced_ms INTEGER NOT NULL)";
constexpr char DeletedText[] = "(deleted)";
/// Far more versions than an entry ever has; it only keeps a damaged chain from looping.
constexpr int LongestAncestry = 1'000'000;

// A live entry as one database has it. The id is valid in that database only, while the revision
// can be compared across both.
struct Version {
    int id = NoEntry;
    qint64 revision = 0;
    qint64 modifiedMs = 0;
};

// What is left of a deleted entry. The revision belongs to the deletion itself, so Descends can
// tell whether the deletion was made from the version that the other side still has.
struct Deletion {
    qint64 revision = 0;
    qint64 deletedMs = 0;
};

/// Each version's parent, from both databases: a copied entry brings its history along.
using Ancestry = std::map<std::pair<QUuid, qint64>, qint64>;

struct SideState {
    std::map<QUuid, Version> live;
    std::map<QUuid, Deletion> deleted;
};

// UUIDs are stored as their 16 raw bytes, the form toRfc4122 writes. A value of another length
// gives a null QUuid.
QUuid UuidOf(const SqlStatement& row, int column)
{
    return QUuid::fromRfc4122(row.Bytes(column));
}

// Fills one side, and adds to the ancestry that both sides share. Status is checked after each
// loop, because rows lost to a failed read would make existing entries look absent on this side.
Result ReadSide(SqlConnection& sql, SideState& side, Ancestry& ancestry)
{
    SqlStatement live =
        sql.Query("SELECT uuid, revision, entry, modified_ms FROM entry_bodies JOIN entries ON id = entry");
    // The columns are out of step with the fields: entry is column 2 and comes first in Version,
    // then revision from column 1 and modified_ms from column 3.
    while (live.Next())
        side.live[UuidOf(live, 0)] = {live.Int(2), live.Int64(1), live.Int64(3)};
    KV_TRY(live.Status());
    SqlStatement deleted = sql.Query("SELECT uuid, revision, deleted_ms FROM tombstones");
    while (deleted.Next())
        side.deleted[UuidOf(deleted, 0)] = {deleted.Int64(1), deleted.Int64(2)};
    KV_TRY(deleted.Status());
    SqlStatement versions = sql.Query("SELECT uuid, revision, parent FROM revisions");
    while (versions.Next())
        ancestry[{UuidOf(versions, 0), versions.Int64(1)}] = versions.Int64(2);
    return versions.Status();
}

/// Whether `later` is `earlier` or was made from it, however many versions lie between.
bool Descends(const Ancestry& ancestry, const QUuid& uuid, qint64 later, qint64 earlier)
{
    // Walks from child to parent. With 30 made from 20 and 20 made from 10, asking for 30 and 10
    // visits 30, 20, 10 and answers true; asking for 10 and 30 runs out of parents and answers
    // false. A parent of 0 ends the chain, and so does a revision that neither database has on
    // record.
    for (int step = 0; later != 0 && step < LongestAncestry; ++step) {
        if (later == earlier)
            return true;
        const auto parent = ancestry.find({uuid, later});
        if (parent == ancestry.end())
            return false;
        later = parent->second;
    }
    return false;
}

/// The same file under any name or link.
bool IsSameFile(const QString& one, const QString& other)
{
    // Device and inode identify the file, and stat follows symbolic links. A path that cannot be
    // examined counts as a different file, so Prepare goes on to open it and returns the error
    // from there.
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(one).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(other).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Besides finding the file, this absolute path is the partner key in sync_history and sync_links.
// A partner opened under another path therefore counts as one never synchronised with.
QString MainFile(const OXDatabase& database)
{
    return QFileInfo(database.Path() + DatabaseFiles::MainExtension).absoluteFilePath();
}

// The table is created first so that the query also works in a database that was never
// synchronised. Failure to create it is treated like having no date.
std::optional<qint64> LastSynchronised(OXDatabase& database, const QString& partner)
{
    if (database.Sql().Execute(CreateHistory) != Result::Ok)
        return std::nullopt;
    return database.Sql().QueryNumber("SELECT synced_ms FROM sync_history WHERE partner = ?", partner);
}

// The list holds at least the summary, which ShowEntry relies on to get a first line pair. Empty
// lines are dropped from the details but kept in the note, where they are part of the text.
QStringList VersionLines(const EntryRecord& record)
{
    QStringList lines{FormatEntrySummary(record)};
    // The summary is the title, or else the start of a note's text: either way it is shown once.
    const auto addLine = [&lines](const QString& line) {
        if (line != lines.first())
            lines << line;
    };
    for (const QString& line : FormatEntryDetails(record).split('\n', Qt::SkipEmptyParts))
        addLine(line);
    for (const QString& line : PlainNoteText(record).split('\n'))
        addLine(line);
    return lines;
}

// Local time, to the minute. Two versions changed within the same minute look alike here, although
// Keep compares them by the millisecond.
QString ModifiedText(qint64 milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toString("M/d/yyyy h:mm AP");
}

// The links that both databases had after the last run with that partner, each pair in the order of its UUIDs.
constexpr char CreateSyncedLinks[] = "CREATE TABLE IF NOT EXISTS sync_links (partner TEXT NOT NULL, one BLOB NOT NULL, "
                                     "other BLOB NOT NULL, PRIMARY KEY (partner, one, other)) WITHOUT ROWID";

using LinkPair = std::pair<QUuid, QUuid>;
using LinkSet = std::set<LinkPair>;

// A link has no direction. Putting the smaller UUID first makes A-B and B-A the same pair, so
// links can be compared as sets between the databases and with the stored ones.
LinkPair Ordered(const QUuid& one, const QUuid& other)
{
    return one < other ? LinkPair{one, other} : LinkPair{other, one};
}

using SideLinks = SyncLinkState;

// Translates links from the database's own ids to UUIDs, the only form in which the two sides can
// be compared. The ids are kept for the way back in ChangeLink.
Result ReadLinks(OXDatabase& database, SideLinks& side)
{
    SqlStatement entries = database.Sql().Query("SELECT uuid, entry FROM entry_bodies");
    while (entries.Next())
        side.ids[UuidOf(entries, 0)] = entries.Int(1);
    KV_TRY(entries.Status());
    SqlStatement pairs = database.Sql().Query("SELECT a.uuid, b.uuid FROM links JOIN entry_bodies a ON a.entry = "
                                              "links.entry JOIN entry_bodies b ON b.entry = links.other");
    while (pairs.Next())
        side.links.insert(Ordered(UuidOf(pairs, 0), UuidOf(pairs, 1)));
    return pairs.Status();
}

/// Where one of the two entries is missing, there is nothing to link: Result::NotFound.
Result ChangeLink(OXDatabase& database, const SideLinks& side, const LinkPair& link, LinkKind kind)
{
    // The side must have been read from this same database, and after its entries last changed:
    // ids from the other one would point to unrelated entries.
    const auto one = side.ids.find(link.first);
    const auto other = side.ids.find(link.second);
    if (one == side.ids.end() || other == side.ids.end())
        return Result::NotFound;
    return database.LinkEntries(one->second, other->second, kind);
}

// Gives an empty set when these two were never synchronised. PlanLinks then finds no link that was
// taken away, and copies each one-sided link instead.
Fallible<LinkSet> ReadSyncedLinks(OXDatabase& database, const QString& partner)
{
    KV_TRY(database.Sql().Execute(CreateSyncedLinks));
    LinkSet links;
    SqlStatement rows = database.Sql().Query("SELECT one, other FROM sync_links WHERE partner = ?", partner);
    while (rows.Next())
        links.insert({UuidOf(rows, 0), UuidOf(rows, 1)});
    KV_TRY(rows.Status());
    return links;
}

// Replaces the partner's whole set, so that links taken away since then drop out of it. Sets kept
// for other partners are not touched.
Result StoreSyncedLinks(OXDatabase& database, const QString& partner, const LinkSet& links)
{
    KV_TRY(database.Sql().Execute(CreateSyncedLinks));
    KV_TRY(database.Sql().Execute("DELETE FROM sync_links WHERE partner = ?", partner));
    for (const auto& [one, other] : links)
        KV_TRY(database.Sql().Execute("INSERT INTO sync_links VALUES (?, ?, ?)", partner, one.toRfc4122(),
                                      other.toRfc4122()));
    return Result::Ok;
}

} // namespace

// Both statements leave an existing table alone, so this can be called on a database that already
// has them.
Result CreateSyncTables(SqlConnection& sql)
{
    KV_TRY(sql.Execute(CreateHistory));
    return sql.Execute(CreateSyncedLinks);
}

// The remote database is built on m_remoteListener, which is declared before it and so is made
// earlier and destroyed later. The central database and the listener are held by reference and
// must outlive the manager.
KVDBSynchroMgr::KVDBSynchroMgr(OXDatabase& central, KVDBSynchroMgrListener& listener)
    : m_central(central)
    , m_remoteListener(central.Listener())
    , m_remote(std::make_unique<OXDatabase>(m_remoteListener))
    , m_listener(listener)
{
}

KVDBSynchroMgr::~KVDBSynchroMgr() = default;

Fallible<SyncPreparation> KVDBSynchroMgr::Prepare(const QString& remotePath, KVTaskFeedbackProtocol& feedback)
{
    // Cleared before anything can fail, so that an early return does not leave the entries of an
    // earlier comparison for Run to apply.
    m_changes.clear();
    m_conflicts.clear();
    m_linksOfDeletedEntries.clear();
    m_index = -1;
    if (IsSameFile(MainFile(m_central), QFileInfo(remotePath + DatabaseFiles::MainExtension).absoluteFilePath()))
        return SyncPreparation::SameDatabase;
    // Prepare may be called again with another path, so a remote database from the previous call
    // is closed first.
    m_remote->Close();
    KV_TRY(m_remote->Open(remotePath, m_central.Users().CurrentUserName()));
    KV_TRY(Compare(feedback));
    const bool nothingToDo = m_changes.empty() && m_conflicts.empty() && m_linkChanges == std::pair{0, 0};
    return nothingToDo && GetLastSyncDate().isEmpty() ? SyncPreparation::Duplicates : SyncPreparation::Ready;
}

Result KVDBSynchroMgr::Compare(KVTaskFeedbackProtocol& feedback)
{
    feedback.Begin("Comparing the databases");
    SideState central;
    SideState remote;
    Ancestry ancestry;
    KV_TRY(ReadSide(m_central.Sql(), central, ancestry));
    KV_TRY(ReadSide(m_remote->Sql(), remote, ancestry));

    // Only live entries are collected. One that is deleted on both sides, or was never on one and
    // is deleted on the other, needs no work.
    std::set<QUuid> uuids;
    for (const SideState* side : {&central, &remote}) {
        for (const auto& [uuid, version] : side->live)
            uuids.insert(uuid);
    }
    for (const QUuid& uuid : uuids) {
        const auto centralLive = central.live.find(uuid);
        const auto remoteLive = remote.live.find(uuid);
        const bool inCentral = centralLive != central.live.end();
        const bool inRemote = remoteLive != remote.live.end();
        if (inCentral && inRemote) {
            const Version& c = centralLive->second;
            const Version& r = remoteLive->second;
            if (c.revision == r.revision)
                continue;
            // The side whose version descends from the other's has the newer one and overwrites
            // it. If neither descends from the other, both were changed since they parted, and
            // that is a conflict.
            if (Descends(ancestry, uuid, c.revision, r.revision))
                m_changes.push_back({uuid, SyncSide::Central, c.id, r.id});
            else if (Descends(ancestry, uuid, r.revision, c.revision))
                m_changes.push_back({uuid, SyncSide::Remote, r.id, c.id});
            else
                m_conflicts.push_back({uuid, c.id, r.id, c.modifiedMs, r.modifiedMs});
            continue;
        }
        // One side has it. The other may never have had it, or may have deleted it.
        const SyncSide from = inCentral ? SyncSide::Central : SyncSide::Remote;
        const Version& version = inCentral ? centralLive->second : remoteLive->second;
        const auto& otherDeleted = inCentral ? remote.deleted : central.deleted;
        const auto deletion = otherDeleted.find(uuid);
        // No tombstone means that the other side never had the entry, so it is copied there as
        // new. A tombstone made from this very version or a later one means that the deletion is
        // the newer change. Otherwise the entry was changed apart from the deletion, and that is a
        // conflict.
        if (deletion == otherDeleted.end()) {
            m_changes.push_back({uuid, from, version.id, std::nullopt});
        } else if (Descends(ancestry, uuid, deletion->second.revision, version.revision)) {
            const SyncSide deleter = inCentral ? SyncSide::Remote : SyncSide::Central;
            m_changes.push_back({uuid, deleter, std::nullopt, version.id});
        } else if (inCentral) {
            m_conflicts.push_back({uuid, version.id, std::nullopt, version.modifiedMs, deletion->second.deletedMs});
        } else {
            m_conflicts.push_back({uuid, std::nullopt, version.id, deletion->second.deletedMs, version.modifiedMs});
        }
    }

    // Versions that say the same need no choice.
    for (SyncConflict& conflict : m_conflicts) {
        if (!conflict.central || !conflict.remote)
            continue;
        OXEntry mine(m_central);
        OXEntry theirs(*m_remote);
        if (mine.ReadById(*conflict.central) != Result::Ok || theirs.ReadById(*conflict.remote) != Result::Ok)
            continue;
        // Names are mapped to the central database before comparing; unmapped, two equal entries
        // could differ merely because each database has its own names.
        EntryRecord mapped = theirs.Record();
        const Transaction trial(m_central.Sql()); // Not committed: mapping may add names.
        NameMapper(m_central, NameDirectory::Of(*m_remote)).Map(mapped, &mine.Record());
        conflict.settled = EntryDifferences(m_central, mine.Record(), mapped).isEmpty();
    }
    // They still go across, so that both copies share a version: otherwise the next change on one side would look
    // like a change on both, and a rule could undo it.
    for (const SyncConflict& conflict : m_conflicts) {
        if (conflict.settled)
            m_changes.push_back({conflict.uuid, SyncSide::Central, conflict.central, conflict.remote});
    }
    // Must come after the loop above, which turns the settled conflicts into changes; erased
    // earlier, they would not go across.
    std::erase_if(m_conflicts, [](const SyncConflict& conflict) { return conflict.settled; });

    SideLinks centralLinks;
    SideLinks remoteLinks;
    // Only the counts are kept, as CopyLinks plans afresh once the entries have been copied. This
    // first pass is still needed for m_linksOfDeletedEntries, which can be told only while the
    // missing entries are missing.
    const Fallible<std::vector<LinkStep>> links = PlanLinks(centralLinks, remoteLinks);
    KV_TRY(links.Status());
    m_linkChanges = {0, 0};
    // The first count is of steps in the remote database and the second of steps in the central
    // one, so a step aimed at the central side raises the second.
    for (const LinkStep& step : *links)
        ++(step.target == SyncSide::Central ? m_linkChanges.second : m_linkChanges.first);
    return Result::Ok;
}

QString KVDBSynchroMgr::GetLastSyncDate() const
{
    const std::optional<qint64> synced = LastSynchronised(m_central, MainFile(*m_remote));
    return synced ? ModifiedText(*synced) : QString();
}

std::pair<QString, QString> KVDBSynchroMgr::GetNames() const
{
    return {m_central.Name(), m_remote->Name()};
}

// Conflicts are counted for either side, so the two totals overlap. With 4 changes from the
// central side, 1 link step for the remote one and 2 conflicts, the central side counts 7.
int KVDBSynchroMgr::CountChanged(SyncSide side) const
{
    const auto fromSide = [side](const SyncChange& change) { return change.from == side; };
    // A link changed on one side goes to the other, as an entry does.
    const int links = side == SyncSide::Central ? m_linkChanges.first : m_linkChanges.second;
    return int(std::ranges::count_if(m_changes, fromSide)) + links + CountInBoth();
}

int KVDBSynchroMgr::CountSettled() const
{
    return int(std::ranges::count_if(m_conflicts, &SyncConflict::settled));
}

// Answers whether to keep the central and the remote version. On equal times the central one
// counts as newer, so KeepNewest keeps the central version and KeepOldest the remote one. For a
// deleted entry the time of its deletion is compared.
std::pair<bool, bool> KVDBSynchroMgr::Keep(const SyncConflict& conflict, SyncRule rule) const
{
    const bool centralNewer = conflict.centralModifiedMs >= conflict.remoteModifiedMs;
    bool central = false;
    switch (rule) {
    case SyncRule::KeepNewest:
        central = centralNewer;
        break;
    case SyncRule::KeepOldest:
        central = !centralNewer;
        break;
    case SyncRule::KeepCentral:
        central = true;
        break;
    case SyncRule::KeepRemote:
        break;
    }
    // Each side falls back on the rule by itself. Under KeepRemote, a user who only ticks the
    // central version gets both: true by choice, and true by the rule.
    const bool keepCentral = conflict.keepCentral.value_or(central);
    const bool keepRemote = conflict.keepRemote.value_or(!central);
    // Keeping neither would lose both; the rule decides then.
    if (!keepCentral && !keepRemote)
        return {central, !central};
    return {keepCentral, keepRemote};
}

std::pair<bool, bool> KVDBSynchroMgr::GetKeep(SyncRule rule) const
{
    if (m_index < 0 || m_index >= CountInBoth())
        return {false, false};
    return Keep(m_conflicts[m_index], rule);
}

// An unset argument leaves the earlier choice for that side as it was, so the two can be set in
// separate calls.
void KVDBSynchroMgr::SetKeep(std::optional<bool> central, std::optional<bool> remote)
{
    if (m_index < 0 || m_index >= CountInBoth())
        return;
    SyncConflict& conflict = m_conflicts[m_index];
    if (central)
        conflict.keepCentral = central;
    if (remote)
        conflict.keepRemote = remote;
}

// Prepare leaves the index at -1, so the first call shows the first conflict. At the last one
// nothing happens and the listener is not called.
void KVDBSynchroMgr::NextEntry()
{
    if (m_index + 1 < CountInBoth()) {
        ++m_index;
        ShowEntry();
    }
}

void KVDBSynchroMgr::PreviousEntry()
{
    if (m_index > 0) {
        --m_index;
        ShowEntry();
    }
}

// Needs a valid m_index, which both callers ensure. A version that cannot be read is shown as
// deleted.
void KVDBSynchroMgr::ShowEntry()
{
    const SyncConflict& conflict = m_conflicts[m_index];
    OXEntry mine(m_central);
    OXEntry theirs(*m_remote);
    const bool hasMine = conflict.central && mine.ReadById(*conflict.central) == Result::Ok;
    const bool hasTheirs = conflict.remote && theirs.ReadById(*conflict.remote) == Result::Ok;
    m_listener.ShowEntryType(EntryTypeName(hasMine ? mine.Record().type : theirs.Record().type));
    m_listener.ShowModified(hasMine ? ModifiedText(conflict.centralModifiedMs) : DeletedText,
                            hasTheirs ? ModifiedText(conflict.remoteModifiedMs) : DeletedText);
    const QStringList central = hasMine ? VersionLines(mine.Record()) : QStringList{DeletedText};
    const QStringList remote = hasTheirs ? VersionLines(theirs.Record()) : QStringList{DeletedText};
    // The shorter list is filled up with empty strings, because value() gives one beyond the end:
    // 3 lines against 5 make 5 pairs, the last two with one side empty.
    for (qsizetype line = 0; line < std::max(central.size(), remote.size()); ++line)
        m_listener.AddLinePair(central.value(line), remote.value(line), line == 0);
}

Result KVDBSynchroMgr::Run(SyncRule rule, KVTaskFeedbackProtocol& feedback)
{
    // All or nothing on each side. The remote side commits first: should the central one then fail, the next run
    // finds the remote changes and brings them over.
    Transaction remote(m_remote->Sql());
    // Any return before the commits, cancelling included, drops both transactions uncommitted, and
    // with them the links and the date noted at the end.
    Transaction central(m_central.Sql());
    KV_TRY(ApplyAll(rule, feedback));
    KV_TRY(remote.Commit());
    return central.Commit();
}

Result KVDBSynchroMgr::ApplyAll(SyncRule rule, KVTaskFeedbackProtocol& feedback)
{
    m_refused = 0;
    const qint64 total = qint64(m_changes.size() + m_conflicts.size());
    qint64 done = 0;
    m_listener.ShowProgress("Copying the changes");
    // Changes and conflicts share one progress count: 3 changes and 2 conflicts are steps 0 to 4
    // of 5.
    for (const SyncChange& change : m_changes) {
        if (!feedback.Step(done++, total))
            return Result::Cancelled;
        KV_TRY(CountRefusal(Apply(change)));
    }
    m_listener.ShowProgress("Reconciling the entries changed in both");
    for (const SyncConflict& conflict : m_conflicts) {
        if (!feedback.Step(done++, total))
            return Result::Cancelled;
        KV_TRY(CountRefusal(Resolve(conflict, rule)));
    }
    m_listener.ShowProgress("Copying the links");
    // Links come after the entries, because a link can be made only where both of its entries
    // exist by now.
    KV_TRY(CopyLinks());
    return NoteSynchronised();
}

/// An entry that the user may not change, or that someone is editing, stays as it is; the rest goes on.
Result KVDBSynchroMgr::CountRefusal(Result result)
{
    // These two results become Ok, so that KV_TRY in ApplyAll does not end the run over a single
    // entry. Any other failure still does, and undoes everything.
    if (result != Result::AccessDenied && result != Result::EntryInUse)
        return result;
    ++m_refused;
    return Result::Ok;
}

Result KVDBSynchroMgr::Apply(const SyncChange& change)
{
    // Without a source the change is a deletion: from names the side that deleted, and the target
    // is the entry still alive on the other side.
    if (change.source)
        return CopyEntry(change.from, *change.source, change.target);
    const SyncSide other = change.from == SyncSide::Central ? SyncSide::Remote : SyncSide::Central;
    return DeleteEntry(other, *change.target);
}

Result KVDBSynchroMgr::Resolve(const SyncConflict& conflict, SyncRule rule)
{
    const auto [keepCentral, keepRemote] = Keep(conflict, rule);
    if (!conflict.central || !conflict.remote) {
        // Changed on one side and deleted on the other: the change stays unless only the deletion is kept.
        const bool centralLives = conflict.central.has_value();
        const int id = centralLives ? *conflict.central : *conflict.remote;
        const SyncSide live = centralLives ? SyncSide::Central : SyncSide::Remote;
        const bool keepsDeletion = centralLives ? !keepCentral : !keepRemote;
        return keepsDeletion ? DeleteEntry(live, id) : CopyEntry(live, id, std::nullopt);
    }
    // Only the remote version is kept, so it overwrites the central entry.
    if (!keepCentral)
        return CopyEntry(SyncSide::Remote, *conflict.remote, conflict.central);
    if (keepRemote) {
        // Both are kept: the remote version becomes an entry of its own, in both databases.
        KV_TRY(CopyEntry(SyncSide::Remote, *conflict.remote, std::nullopt, true));
        // CopyEntry does not return the new id, so it is read back as the highest one. This has to
        // happen before anything else is added to the central database.
        const std::optional<qint64> added = m_central.Sql().QueryNumber("SELECT max(id) FROM entries");
        if (!added)
            return Result::Damaged;
        // Copied without asNew this time, so that the new entry has the same UUID in both
        // databases and is recognised as one entry in the next run.
        KV_TRY(CopyEntry(SyncSide::Central, int(*added), std::nullopt));
    }
    // Has to be last when both are kept: it overwrites the remote entry, from which the remote
    // version was copied just above.
    return CopyEntry(SyncSide::Central, *conflict.central, conflict.remote);
}

// Writes an entry of one side into the other, over the target or, without one, as an additional
// entry. With asNew it gets a UUID of its own and no history, and so is unrelated to its source
// from then on.
Result KVDBSynchroMgr::CopyEntry(SyncSide from, int source, std::optional<int> target, bool asNew)
{
    OXDatabase& fromDatabase = from == SyncSide::Central ? m_central : *m_remote;
    OXDatabase& toDatabase = from == SyncSide::Central ? *m_remote : m_central;
    OXEntry original(fromDatabase);
    KV_TRY(original.ReadById(source));
    // Another user's private entry stays as it is on both sides.
    if (!original.CanView())
        return Result::AccessDenied;
    EntryRecord record = original.Record();
    if (asNew) {
        record.uuid = NewEntryUuid();
        record.revision = 0;
    } else {
        // The copy brings its history, so that both databases know what it was made from.
        Transaction history(toDatabase.Sql());
        const QByteArray uuid = record.uuid.toRfc4122();
        SqlStatement versions = fromDatabase.Sql().Query("SELECT revision, parent FROM revisions WHERE uuid = ?", uuid);
        while (versions.Next())
            history.Execute("INSERT OR IGNORE INTO revisions VALUES (?, ?, ?)", uuid, versions.Int64(0),
                            versions.Int64(1));
        KV_TRY(versions.Status());
        KV_TRY(history.Commit());
    }

    OXEntry stored(toDatabase);
    if (target)
        KV_TRY(stored.ReadById(*target));
    {
        // Unlike the trial in Compare, this mapping is committed, since the record written below
        // refers to any names it added.
        Transaction names(toDatabase.Sql());
        NameMapper(toDatabase, NameDirectory::Of(fromDatabase)).Map(record, target ? &stored.Record() : nullptr);
        KV_TRY(names.Commit());
    }
    // The source's id means nothing in this database. The record takes the target's id, or NoEntry
    // to be added; the link flag is cleared because CopyLinks makes the links later, and an
    // existing target keeps its own delivery.
    record.id = target.value_or(NoEntry);
    record.linked = false;
    if (target)
        record.delivery = stored.Record().delivery;
    OXEntry copy(toDatabase);
    copy.Record() = record;
    return copy.WriteImported();
}

Result KVDBSynchroMgr::DeleteEntry(SyncSide side, int id)
{
    OXEntry entry(side == SyncSide::Central ? m_central : *m_remote);
    KV_TRY(entry.ReadById(id, ReadMode::ForChange));
    return entry.DeleteEntry();
}

/// A link made on one side since the last run is made on the other, and one taken away is taken away there too. A
/// link that went with a deleted entry was not taken away: should the entry come back, so does the link.
Fallible<std::vector<KVDBSynchroMgr::LinkStep>> KVDBSynchroMgr::PlanLinks(SideLinks& central, SideLinks& remote)
{
    KV_TRY(ReadLinks(m_central, central));
    KV_TRY(ReadLinks(*m_remote, remote));
    const Fallible<LinkSet> before = ReadSyncedLinks(m_central, MainFile(*m_remote));
    KV_TRY(before.Status());

    LinkSet all = central.links;
    all.insert(remote.links.begin(), remote.links.end());
    std::vector<LinkStep> steps;
    for (const LinkPair& link : all) {
        const bool inCentral = central.links.contains(link);
        if (inCentral && remote.links.contains(link))
            continue;
        const SyncSide has = inCentral ? SyncSide::Central : SyncSide::Remote;
        const SyncSide lacks = inCentral ? SyncSide::Remote : SyncSide::Central;
        const SideLinks& lacking = inCentral ? remote : central;
        // Remembered from Compare on, because by the time of CopyLinks the entry may be back. Say
        // A-B was linked in both, the remote side deleted B, and the central B is kept and copied
        // over: without this note the missing link would look taken away and be removed from the
        // central side too.
        if (!lacking.ids.contains(link.first) || !lacking.ids.contains(link.second))
            m_linksOfDeletedEntries.insert({link, lacks});
        // A link that both had after the last run and one lacks now was taken away, so it is
        // removed where it remains. One that was not there then is new, and is made where it is
        // lacking.
        if (before->contains(link) && !m_linksOfDeletedEntries.contains({link, lacks}))
            steps.push_back({link, has, LinkKind::Unlink});
        else
            steps.push_back({link, lacks, LinkKind::Link});
    }
    return steps;
}

Result KVDBSynchroMgr::CopyLinks()
{
    SideLinks central;
    SideLinks remote;
    const Fallible<std::vector<LinkStep>> steps = PlanLinks(central, remote);
    KV_TRY(steps.Status());
    // Collects what both sides have in the end: the links they share already and those made below.
    // Links taken away or impossible to make stay out, so the next run does not mistake them for
    // shared ones.
    LinkSet after;
    for (const LinkPair& link : central.links) {
        if (remote.links.contains(link))
            after.insert(link);
    }
    for (const LinkStep& step : *steps) {
        const bool inCentral = step.target == SyncSide::Central;
        const Result changed =
            ChangeLink(inCentral ? m_central : *m_remote, inCentral ? central : remote, step.link, step.kind);
        // A link to an entry that the other side lacks cannot be made there.
        if (changed == Result::NotFound)
            continue;
        KV_TRY(changed);
        if (step.kind == LinkKind::Link)
            after.insert(step.link);
    }
    // Each database stores the set under the other's path, so that either can be the central one
    // next time.
    KV_TRY(StoreSyncedLinks(m_central, MainFile(*m_remote), after));
    return StoreSyncedLinks(*m_remote, MainFile(m_central), after);
}

Result KVDBSynchroMgr::NoteSynchronised()
{
    // One reading of the clock serves both databases, so they agree on the time. The partner is
    // the primary key, so each run replaces the row of the one before.
    const qint64 now = Clock::Now().toMSecsSinceEpoch();
    for (const auto& [database, partner] : {std::pair{&m_central, m_remote.get()}, {m_remote.get(), &m_central}}) {
        KV_TRY(database->Sql().Execute(CreateHistory));
        KV_TRY(database->Sql().Execute("INSERT OR REPLACE INTO sync_history VALUES (?, ?)", MainFile(*partner), now));
    }
    return Result::Ok;
}
