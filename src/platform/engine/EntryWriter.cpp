/*
 * Adds, changes and deletes entries within the transaction that the constructor opens. A write
 * first settles who may do it, then gives the record its identity, normalizes it and saves it
 * together with field history, alarms and change notices. Taking days out of a series goes through
 * Shorten, which saves the rest of the series or erases it when nothing remains. Several steps
 * return nothing, so the public methods end by returning the transaction's status, where a failed
 * statement shows.
 */
#include "engine/EntryWriter.h"

#include "engine/OXDatabase.h"
#include "engine/alarms/AlarmSchedule.h"
#include "engine/entry/Delivery.h"
#include "engine/entry/EntryPeople.h"
#include "engine/entry/EntryStore.h"
#include "engine/entry/KVFieldHistory.h"
#include "engine/entry/NormalizeRecord.h"
#include "engine/notices/ChangeNotifier.h"

namespace {

qint64 MillisecondsSinceEpoch(PackedDateTime moment)
{
    // A date without a time counts as the start of its day in local time; minute 90 adds 5,400,000
    // milliseconds to that.
    const std::chrono::minutes time(moment.HasTime() ? moment.Minute() : 0);
    return moment.ToQDate().startOfDay().addDuration(time).toMSecsSinceEpoch();
}

} // namespace

EntryWriter::EntryWriter(OXDatabase& database, Nesting nesting)
    : m_database(database)
    , m_transaction(database.Sql(), nesting)
    , m_access(database.Access())
{
}

Result EntryWriter::Write(EntryRecord& record, WriteOrigin origin)
{
    KV_TRY(m_transaction.Status());
    EntryRecord stored;
    // Stays null for a new entry, which is how the later steps tell adding from changing.
    const EntryRecord* before = nullptr;
    if (record.id != NoEntry) {
        KV_TRY(LoadEntryRecord(m_database.Sql(), record.id, stored));
        before = &stored;
    }
    KV_TRY(Authorize(record, before, origin));
    // The record still carries the revision it was read with. If that was 7 and the stored one is
    // now 8, someone else saved in between, and writing would lose their change. This must come
    // before AssignIdentity, which stamps a new revision.
    if (before && origin == WriteOrigin::Edit && record.revision != stored.revision)
        return Result::EntryInUse;

    const UuidOrigin uuidOrigin = AssignIdentity(record, before, origin);
    KV_TRY(NormalizeRecord(record));
    const WhoCatBitSet notified = origin == WriteOrigin::Edit ? Deliver(m_database, record, before) : WhoCatBitSet();
    Save(record, before, uuidOrigin);
    AnnounceDelivery(m_database, m_transaction, record, notified);
    return m_transaction.Status();
}

Result EntryWriter::WriteOccurrence(EntryRecord& record, EntryId series, PackedDateTime day)
{
    EntryRecord stored;
    KV_TRY(LoadEntryRecord(m_database.Sql(), series, stored));
    // The series stands in as the earlier entry here, so the right to modify it decides and its
    // owner is kept. The later steps get null, because the occurrence becomes an entry of its own
    // with a new UUID.
    KV_TRY(Authorize(record, &stored, WriteOrigin::Edit));
    if (!stored.Rule(m_database.Calendar()).OccursOn(day.ToQDate()))
        return Result::NotFound;

    const UuidOrigin uuidOrigin = AssignIdentity(record, nullptr, WriteOrigin::Edit);
    KV_TRY(NormalizeRecord(record));
    const WhoCatBitSet notified = Deliver(m_database, record, nullptr);
    Save(record, nullptr, uuidOrigin);
    AnnounceDelivery(m_database, m_transaction, record, notified);
    // Comes after Save, since a new entry has no id until it is stored. The link is kept in both
    // directions, so it can be found from either entry.
    m_transaction.Execute("INSERT INTO links VALUES (?1, ?2), (?2, ?1)", record.id, series);
    Shorten(stored, {SeriesScope::Extent::Occurrence, day});
    return m_transaction.Status();
}

Result EntryWriter::Delete(EntryId id, const SeriesScope& scope)
{
    EntryRecord stored;
    KV_TRY(LoadEntryRecord(m_database.Sql(), id, stored));
    if (!m_access.CanDelete(stored))
        return Result::AccessDenied;

    // Any other extent erases the whole entry, without looking at the day.
    const bool partly = scope.extent == SeriesScope::Extent::Occurrence || scope.extent == SeriesScope::Extent::FromDay;
    if (!partly) {
        Erase(id);
        return m_transaction.Status();
    }
    if (!stored.Rule(m_database.Calendar()).OccursOn(scope.day.ToQDate()))
        return Result::NotFound;
    Shorten(stored, scope);
    return m_transaction.Status();
}

// Not only a check: it also overwrites the owner, and for someone else's entry the rights and
// personal members, so it must run before the record is saved.
Result EntryWriter::Authorize(EntryRecord& record, const EntryRecord* before, WriteOrigin origin) const
{
    if (before ? !m_access.CanModify(*before) : !m_access.CanAdd())
        return Result::AccessDenied;
    if (record.type == EntryType::Message && m_access.IsGuest())
        return Result::AccessDenied;
    // Leaves the owner that the import names. An import that does not pass this test goes on like
    // an edit, and a new entry then belongs to the current user.
    if (origin == WriteOrigin::Import && !before && MayImportFor(m_database, record.rights.owner))
        return Result::Ok;

    const WhoCatBitSet previousAssignees = before ? before->assignees : WhoCatBitSet();
    // Only added assignees need the right: going from {1, 2} to {2, 3} asks about 3 alone.
    if (record.type == EntryType::Schedule && !MayScheduleAll(m_database, record.assignees.Without(previousAssignees)))
        return Result::AccessDenied;

    record.rights.owner = before ? before->rights.owner : m_access.user;
    if (before && !m_access.Owns(*before)) {
        // The rights are the owner's to set, and personal members mean the owner's tables.
        record.rights = before->rights;
        record.assignees = record.assignees.Shared() | before->assignees.Personal();
        record.categories = record.categories.Shared() | before->categories.Personal();
        // Must follow the reset of the rights above, which would otherwise wipe out what this
        // grants to new assignees.
        ShareWithAssignees(m_database, record, previousAssignees);
    }
    return Result::Ok;
}

UuidOrigin EntryWriter::AssignIdentity(EntryRecord& record, const EntryRecord* before, WriteOrigin origin)
{
    // An import keeps the identity and the dates that the entry brings along, where it has them.
    struct Brought {
        PackedDateTime created;
        PackedDateTime modified;
        qint64 modifiedMs = 0;
        qint64 revision = 0;
        QUuid uuid;
    } brought;
    // Copied first, because StampRevision overwrites these fields.
    if (origin == WriteOrigin::Import)
        brought = {record.created, record.modified, record.modifiedMs, record.revision, record.uuid};

    StampRevision(record);
    if (brought.modified.HasDate()) {
        record.modified = brought.modified;
        record.modifiedMs = brought.modifiedMs != 0 ? brought.modifiedMs : MillisecondsSinceEpoch(brought.modified);
    }
    // An imported revision equal to the stored one is dropped in favour of the new stamp.
    // Otherwise the content could change under the same number, and the comparison in Write would
    // miss it.
    if (brought.revision != 0 && !(before && before->revision == brought.revision))
        record.revision = brought.revision;

    // The fallback for a new entry uses the modification date settled above, which may be the
    // imported one.
    if (brought.created.HasDate())
        record.created = brought.created;
    else
        record.created = before ? before->created : record.modified;

    const auto isTaken = [this](const QUuid& uuid) {
        return m_database.Sql()
            .QueryNumber("SELECT entry FROM entry_bodies WHERE uuid = ?", uuid.toRfc4122())
            .has_value();
    };
    // A stored entry keeps its UUID, whatever the import brings.
    if (before) {
        record.uuid = before->uuid;
        return UuidOrigin::Known;
    }
    if (!brought.uuid.isNull() && !isTaken(brought.uuid)) {
        record.uuid = brought.uuid;
        return UuidOrigin::Known;
    }
    record.uuid = NewEntryUuid();
    return UuidOrigin::MadeNow;
}

void EntryWriter::AssignNumbers(EntryRecord& record, const EntryRecord* before)
{
    SqlConnection& sql = m_database.Sql();
    // A series keeps its number through edits and loses it when it stops being one. A new series
    // gets the highest number plus one: 5 after 0, 1 and 4, and 0 when there is none.
    if (!record.IsSeries())
        record.seriesNumber = EntryHeader::NoSeries;
    else if (before && before->IsSeries())
        record.seriesNumber = before->seriesNumber;
    else
        record.seriesNumber = static_cast<int>(
            sql.QueryNumber("SELECT max(series_number) + 1 FROM entries WHERE series_number <> -1").value_or(0));

    // A note keeps its position while it stays a note; an entry that turns into one gets the next
    // position.
    if (record.type != EntryType::Note)
        record.notePosition = 0;
    else
        record.notePosition = before && before->type == EntryType::Note ? before->notePosition : NextNotePosition(sql);
}

void EntryWriter::Save(EntryRecord& record, const EntryRecord* before, UuidOrigin uuidOrigin)
{
    AssignNumbers(record, before);
    SaveEntryRecord(m_transaction, record, before ? before->revision : 0, uuidOrigin);
    KVFieldHistory::Remember(m_transaction, m_access.user, record);
    UpdateAlarms(m_database, m_transaction, record, before);
    m_database.Notifier().Changed(m_transaction);
}

void EntryWriter::Shorten(const EntryRecord& series, const SeriesScope& scope)
{
    EntryRecord shortened = series;
    const QDate day = scope.day.ToQDate();
    // Inserting at the lower bound keeps the exceptions in date order. Cutting from 10 May on
    // instead ends the range with 9 May.
    if (scope.extent == SeriesScope::Extent::Occurrence)
        shortened.exceptions.insert(std::ranges::lower_bound(shortened.exceptions, day), day);
    else
        shortened.rangeEnd = PackedDateTime::FromQDate(day.addDays(-1), MinutesPerDay);

    // A series without any day left is erased rather than kept as an entry that never occurs.
    if (!shortened.Rule(m_database.Calendar()).First().isValid())
        return Erase(series.id);
    // The new revision makes Write refuse an edit of the series that was begun before this cut.
    StampRevision(shortened);
    Save(shortened, &series, UuidOrigin::Known);
}

void EntryWriter::Erase(EntryId id)
{
    EraseEntry(m_transaction, id);
    m_database.Notifier().Changed(m_transaction);
}
