/*
 * Keeps each table as one row of JSON, found by its kind and owner, and guards changes with a
 * lock. Lock reserves and reads, WriteChanges checks the rights again, stores and releases, and
 * DiscardChanges releases and rereads. Derived classes supply only the conversion to and from
 * JSON, and may narrow or widen MayChange.
 */
#include "engine/KVGenericRecord.h"

#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"

#include <QJsonDocument>

KVGenericRecord::KVGenericRecord(OXDatabase& database, RecordKind kind, int owner)
    : m_database(database)
    , m_kind(kind)
    , m_owner(owner)
{
}

Result KVGenericRecord::Load()
{
    QJsonDocument document(QJsonObject{});
    {
        SqlStatement row =
            m_database.Sql().Query("SELECT content FROM stored_records WHERE kind = ? AND owner = ?", m_kind, m_owner);
        if (row.Next())
            document = QJsonDocument::fromJson(row.Blob(0));
        // Next gives false for a missing row and for a failed read alike; only the status tells
        // them apart.
        KV_TRY(row.Status());
    }
    // Bytes that do not parse give a null document, which ends here before FromJson has changed
    // the copy.
    if (!document.isObject())
        return Result::Damaged;
    FromJson(document.object());
    return Result::Ok;
}

Result KVGenericRecord::Lock()
{
    KV_TRY(m_database.Tables().Refresh());
    return m_database.IsOpen() && MayChange() ? Reserve() : Result::AccessDenied;
}

Result KVGenericRecord::Reserve()
{
    constexpr int OwnerBits = 16;
    // The kind fills the upper bits and the owner plus one the lower 16, so that Shared (-1)
    // becomes 0. User (2) with owner 3 gives 131072 + 4 = 131076. An owner above 65534 would spill
    // into the kind.
    const qint32 key = static_cast<qint32>(m_kind) << OwnerBits | (m_owner - Shared);
    HeldLock reservation;
    const Result result = m_database.Locks().Acquire(LockKind::Table, key, reservation);
    KV_TRY(result == Result::EntryInUse ? Result::Reserved : result);
    // Read only under the lock, so that the copy starts from the latest stored state. The member
    // takes the lock over only if the read succeeds.
    KV_TRY(Load());
    m_reservation = std::move(reservation);
    return Result::Ok;
}

Result KVGenericRecord::WriteChanges()
{
    if (!m_reservation.IsHeld())
        return Result::InvalidArgument;
    Transaction transaction(m_database.Sql());
    // Rights may have changed since Lock, so they are refreshed and asked again inside the
    // transaction.
    KV_TRY(m_database.Tables().Refresh());
    if (!MayChange())
        return Result::AccessDenied;
    Store(transaction);
    KV_TRY(transaction.Commit());
    m_reservation.Release();
    return Result::Ok;
}

void KVGenericRecord::DiscardChanges()
{
    m_reservation.Release();
    if (Load() != Result::Ok)
        FromJson({});
}

bool KVGenericRecord::MayChange() const
{
    return m_database.Access().CanAdd();
}

void KVGenericRecord::Store(Transaction& transaction) const
{
    transaction.Execute("INSERT OR REPLACE INTO stored_records (kind, owner, content) VALUES (?, ?, ?)", m_kind,
                        m_owner, QJsonDocument(ToJson()).toJson(QJsonDocument::Compact));
    // Noted in the same transaction, so that the content and the news of its change are committed
    // together.
    m_database.Tables().NoteChange(transaction);
}
