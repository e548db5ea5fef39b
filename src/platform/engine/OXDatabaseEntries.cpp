// The operations of OXDatabase that concern entries without being one entry's own.
#include "engine/OXDatabase.h"

#include "engine/DatabaseFiles.h"
#include "engine/sql/PageCheck.h"

#include "engine/entry/EntryRow.h"
#include "engine/entry/EntryStore.h"
#include "engine/locks/KVLockTable.h"
#include "engine/notices/ChangeNotifier.h"
#include "engine/record/UserAccess.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"
#include "os/Clock.h"

namespace {

constexpr int PurgeAfterDays = 60;

/// Never a series, an unfinished task, or a message that a recipient has saved.
std::vector<EntryId> ExpiredEntries(SqlConnection& sql)
{
    return ReadEntryIds(sql.Query("SELECT id FROM entries WHERE keep = 0 AND filing_date >= ? AND filing_date < ?"
                                  " AND series_number = -1 AND (type <> ? OR finished) AND in_history = x''",
                                  PackedDateTime::Earliest(), DateToday().AddDays(-PurgeAfterDays).StartOfDay(),
                                  EntryType::Task));
}

} // namespace

bool OXDatabase::IsCheckingPages() const
{
    return IsOpen() && (!m_pageCheckDecided || (m_pageCheck && !m_pageCheck->IsDone()));
}

Result OXDatabase::Idle()
{
    // Only to show what other users have changed, so a busy file can wait for the next time.
    static_cast<void>(m_tables->Refresh());
    // Damage found now is offered a repair at once, rather than met entry by entry.
    KV_TRY(LookForDamage());
    const int today = DateToday().SerialDay();
    if (!IsOpen() || std::exchange(m_purgedOnDay, today) == today || ExpiredEntries(*m_sql).empty())
        return Result::Ok;

    Transaction transaction(*m_sql);
    for (const EntryId id : ExpiredEntries(*m_sql)) {
        HeldLock lock;
        if (m_locks->Acquire(LockKind::Entry, id, lock) == Result::Ok)
            EraseEntry(transaction, id);
    }
    m_notifier->Changed(transaction);
    return transaction.Commit();
}

Result OXDatabase::LookForDamage()
{
    if (!IsOpen())
        return Result::Ok;
    const int today = DateToday().SerialDay();
    if (!std::exchange(m_pageCheckDecided, true)) {
        const bool checkedToday =
            m_sql->QueryNumber("SELECT count(*) FROM sqlite_schema WHERE name = 'page_check'").value_or(0) > 0 &&
            m_sql->QueryNumber("SELECT day FROM page_check") == today;
        if (!checkedToday)
            m_pageCheck = std::make_unique<PageCheck>(m_path + DatabaseFiles::MainExtension);
    }
    bool damaged = m_sql->TakeMetDamage();
    if (m_pageCheck && m_pageCheck->TakeDamage())
        damaged = true;
    if (m_pageCheck && m_pageCheck->FoundSound()) {
        m_pageCheck.reset();
        RecordPageCheck(today);
    }
    return damaged && !std::exchange(m_damageTold, true) ? Result::Damaged : Result::Ok;
}

void OXDatabase::RecordPageCheck(int day)
{
    // The other programs on the file need not read it again today. A file that cannot be written is read again at its
    // next open; the table is made by the first look, as an older file has none.
    Transaction transaction(*m_sql);
    transaction.Execute("CREATE TABLE IF NOT EXISTS page_check (day INTEGER NOT NULL)");
    transaction.Execute("DELETE FROM page_check");
    transaction.Execute("INSERT INTO page_check VALUES (?)", day);
    static_cast<void>(transaction.Commit());
}

qint64 OXDatabase::ChangeStamp() const
{
    return m_sql->QueryNumber("SELECT max(stamp) FROM entry_changes").value_or(0);
}

std::vector<EntryId> OXDatabase::ChangesBetween(qint64 from, qint64 to) const
{
    // The log's rows up to a stamp never change once they are there, in the file that this connection opened.
    if (m_changesRead && m_changesRead->from == from && m_changesRead->to == to)
        return m_changesRead->ids;
    SqlStatement row =
        m_sql->Query("SELECT entry FROM entry_changes WHERE stamp > ? AND stamp <= ? ORDER BY stamp", from, to);
    std::vector<EntryId> ids;
    while (row.Next())
        ids.push_back(static_cast<EntryId>(row.Int64(0)));
    // A failed read is asked again.
    if (row.Status() == Result::Ok)
        m_changesRead = ChangesRead{from, to, ids};
    return ids;
}

bool OXDatabase::EntryAccess(EntryId id) const
{
    return m_locks->IsHeldHere(LockKind::Entry, id);
}

Result OXDatabase::LinkEntries(EntryId id, EntryId other, LinkKind kind)
{
    if (id == other)
        return Result::InvalidArgument;
    const UserAccess access = Access();
    Transaction transaction(*m_sql);
    for (const EntryId end : {id, other}) {
        EntryHeader header;
        KV_TRY(LoadEntryHeader(*m_sql, end, header));
        if (!access.CanAdd() || !access.CanView(header))
            return Result::AccessDenied;
        UpdateEntryHeader(transaction, header); // Moves the change stamp: lists show whether an entry is linked.
        m_notifier->Changed(transaction);
    }
    if (kind == LinkKind::Link)
        transaction.Execute("INSERT OR IGNORE INTO links VALUES (?1, ?2), (?2, ?1)", id, other);
    else
        transaction.Execute("DELETE FROM links WHERE (entry = ?1 AND other = ?2) OR (entry = ?2 AND other = ?1)", id,
                            other);
    return transaction.Commit();
}

std::vector<EntryId> OXDatabase::LinkedEntries(EntryId id) const
{
    return ReadEntryIds(m_sql->Query(
        "SELECT other FROM links JOIN entries ON id = other WHERE entry = ? ORDER BY type, filing_date, id", id));
}

Result OXDatabase::MoveNote(EntryId note, EntryId after)
{
    HeldLock lock;
    KV_TRY(m_locks->Acquire(LockKind::Entry, note, lock));
    Transaction transaction(*m_sql);
    EntryHeader moved;
    KV_TRY(LoadEntryHeader(*m_sql, note, moved));
    if (!Access().CanModify(moved))
        return Result::AccessDenied;

    EntryHeader anchor;
    if (after != TopOfNotes && after != BottomOfNotes)
        KV_TRY(LoadEntryHeader(*m_sql, after, anchor));
    if (moved.type != EntryType::Note || anchor.type != EntryType::Note)
        return Result::InvalidArgument;

    moved.notePosition =
        after == BottomOfNotes ? NextNotePosition(*m_sql) : MakeNotePosition(transaction, anchor.notePosition);
    UpdateEntryHeader(transaction, moved);
    m_notifier->Changed(transaction);
    return transaction.Commit();
}

bool OXDatabase::HasWaitingMessages() const
{
    SqlStatement rows = m_sql->Query("SELECT in_basket FROM entries WHERE in_basket <> x''");
    while (rows.Next()) {
        if (WhoCatBitSet::FromBytes(rows.Bytes(0)).HasUser(CurrentUser()))
            return true;
    }
    return false;
}
