// The base of the small tables that a database stores whole: settings, names, labels, holidays and the like.
#pragma once

#include "engine/locks/KVLockTable.h"

#include <QJsonObject>

class OXDatabase;
class Transaction;

/// The values are stored.
enum class RecordKind {
    Settings = 1,
    User = 2,
    ScheduleRights = 3,
    WhoCatRights = 4,
    Holidays = 5,
    CustomLabels = 6,
    CallStatuses = 7,
    ExpenseTypes = 8,
    AddressFormats = 9,
    DialCodes = 10,
    AssigneeNames = 11,
    AssigneeGroups = 12,
    CategoryNames = 13,
    CategoryGroups = 14,
};

/// OXDatabase hands out each table read-only. To change one, make a working copy, which nobody else sees:
///
///     KVCustomLabels labels(database);
///     KV_TRY(labels.Lock());
///     labels.SetLabel(EntryType::Task, 0, "Client");
///     return labels.WriteChanges();
///
/// A copy that is destroyed without being written leaves no trace.
class KVGenericRecord {
public:
    /// The owner of a table that belongs to no single user.
    static constexpr int Shared = -1;

    virtual ~KVGenericRecord() = default;
    Q_DISABLE_COPY_MOVE(KVGenericRecord)

    /// Reads the table without reserving it.
    Result Load();
    /// Reserves the table and reads it. Gives AccessDenied unless MayChange, and Reserved while another copy holds it.
    Result Lock();
    /// Stores a reserved copy and releases it. After a failure it is still reserved, with its changes.
    Result WriteChanges();
    /// Releases the table and goes back to what is stored.
    void DiscardChanges();
    /// Whether the current user may change it. Unless a table says otherwise, anyone may who may add entries.
    virtual bool MayChange() const;

    /// For the engine's own classes: writes without asking for a right or a reservation.
    virtual void Store(Transaction& transaction) const;

protected:
    KVGenericRecord(OXDatabase& database, RecordKind kind, int owner = Shared);

    OXDatabase& Database() const { return m_database; }
    int Owner() const { return m_owner; }
    Result Reserve();

    virtual QJsonObject ToJson() const = 0;
    /// A table that was never stored is an empty object, and takes its defaults.
    virtual void FromJson(const QJsonObject& json) = 0;

private:
    friend class StoredTables;

    OXDatabase& m_database;
    RecordKind m_kind;
    int m_owner;
    HeldLock m_reservation;
    /// The StoredTables::Generation at which a read-only table was last read.
    qint64 m_generation = 0;
};
