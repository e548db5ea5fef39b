/*
 * Caches the stored tables and decides when they have to be read again. A generation counter moves
 * on with a change by this program, a new stamp in the file, or a change of user or file. A table
 * whose own generation differs is reloaded at its next use. The random stamp in the database is
 * how one program notices the changes of another.
 */
#include "engine/tables/StoredTables.h"

#include "engine/OXDatabase.h"
#include "engine/format/FormatLocale.h"
#include "engine/notices/ChangeNotifier.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StandardHolidays.h"
#include "os/Clock.h"

#include <QRandomGenerator>

const char* const StoredTablesSchema = R"sql(
-- One row for each KVGenericRecord; content is a JSON object, and owner a user's slot or -1.
CREATE TABLE stored_records (
    kind INTEGER NOT NULL,
    owner INTEGER NOT NULL,
    content BLOB NOT NULL,
    PRIMARY KEY (kind, owner)
);

-- Takes a new random value with every change of stored_records. A counter would repeat after a rollback.
CREATE TABLE stored_stamp (stamp INTEGER NOT NULL);
INSERT INTO stored_stamp VALUES (0);
)sql";

StoredTables::StoredTables(OXDatabase& database)
    : m_database(database)
    , m_settings(database)
    , m_holidays(database)
    , m_customLabels(database)
    , m_callStatuses(database)
    , m_expenseTypes(database)
    , m_addressFormats(database)
    , m_sharedDialCodes(database, DialCodeScope::Shared)
    , m_userDialCodes(database, DialCodeScope::User)
{
}

Result StoredTables::Create(DatabaseKind kind, int manager)
{
    Transaction transaction(m_database.Sql());
    DatabaseSettings settings(m_database, kind);
    settings.m_manager = manager;
    settings.Store(transaction);

    OXHolidayList holidays(m_database);
    KV_TRY(AddStandardHolidays(holidays, DateToday().Year(), SystemCountryName()));
    holidays.Store(transaction);

    // Stored rather than left to the defaults of this program, so that calls, expenses and addresses keep the names
    // and the layout that they were written under, whichever program reads the file later.
    OXCallStatus(m_database).Store(transaction);
    OXExpenseType(m_database).Store(transaction);
    KVAddressCustomization(m_database).Store(transaction);
    return transaction.Commit();
}

Result StoredTables::Refresh()
{
    SqlStatement row = m_database.Sql().Query("SELECT stamp FROM stored_stamp");
    // Stamps are random, so they are tested for difference, not for order.
    if (row.Next() && row.Int64(0) != m_stamp) {
        m_stamp = row.Int64(0);
        ++m_generation;
    }
    return row.Status();
}

const DialCodeTable& StoredTables::DialCodes(DialCodeScope scope)
{
    return Current(scope == DialCodeScope::Shared ? m_sharedDialCodes : m_userDialCodes);
}

void StoredTables::NoteChange(Transaction& transaction)
{
    // Keeping our own stamp spares a second reload after the commit, as Refresh then finds it
    // unchanged. After a rollback the file holds the old stamp again, so Refresh sees a difference
    // and the tables are read anew.
    m_stamp = static_cast<qint64>(QRandomGenerator::global()->generate64());
    m_stampIsPending = true;
    ++m_generation;
    transaction.Execute("UPDATE stored_stamp SET stamp = ?", m_stamp);
    m_database.Notifier().Changed(transaction);
}

void StoredTables::Forget()
{
    // Marks the copies that Update must empty if they cannot be read again. When 5 becomes 6, a
    // table read at 5 is emptied after a failed load, but one read at 6 keeps its content if a
    // load at 7 fails.
    m_forgottenBefore = ++m_generation;
}

void StoredTables::Update(KVGenericRecord& record)
{
    // Inside the transaction the query would give back our own stamp and settle nothing, so the
    // check waits until it is over. It stays pending while Refresh fails.
    if (m_stampIsPending && !m_database.Sql().InTransaction())
        m_stampIsPending = Refresh() != Result::Ok;
    if (record.m_generation == m_generation)
        return;
    // Has to come before the load, since the owner is part of the key of a stored row.
    if (record.m_owner != KVGenericRecord::Shared)
        record.m_owner = m_database.CurrentUser();

    // A table that cannot be read just now keeps its content, and is tried again at its next use.
    if (record.Load() == Result::Ok)
        record.m_generation = m_generation;
    else if (record.m_generation < m_forgottenBefore)
        record.FromJson({});
}
