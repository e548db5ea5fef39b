// The read-only copies of a database's stored tables, read when first used and again after a change.
#pragma once

#include "engine/DatabaseFiles.h"
#include "engine/DatabaseSettings.h"
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/KVAddressCustomization.h"
#include "engine/tables/KVCustomLabels.h"
#include "engine/tables/NameTable.h"
#include "engine/tables/OXHolidayList.h"

extern const char* const StoredTablesSchema;

class StoredTables {
public:
    explicit StoredTables(OXDatabase& database);

    /// Fills the tables of a new database, whose first users are stored already, with that user as its manager.
    Result Create(DatabaseKind kind, int manager);
    /// Takes in what other programs have changed. It costs one small query.
    Result Refresh();
    /// Moves whenever a table may have changed, or the user has.
    qint64 Generation() const { return m_generation; }

    const DatabaseSettings& Settings() { return Current(m_settings); }
    const OXHolidayList& Holidays() { return Current(m_holidays); }
    const KVCustomLabels& CustomLabels() { return Current(m_customLabels); }
    const OXCallStatus& CallStatuses() { return Current(m_callStatuses); }
    const OXExpenseType& ExpenseTypes() { return Current(m_expenseTypes); }
    const KVAddressCustomization& AddressFormats() { return Current(m_addressFormats); }
    const DialCodeTable& DialCodes(DialCodeScope scope);

    /// Brings a read-only table up to date. A personal one follows the current user.
    template <typename Record>
    const Record& Current(Record& record)
    {
        Update(record);
        return record;
    }
    void NoteChange(Transaction& transaction);
    /// The user or the file has changed, so nothing that was read before may be shown again.
    void Forget();

private:
    void Update(KVGenericRecord& record);

    OXDatabase& m_database;
    qint64 m_stamp = 0;
    /// The stamp is that of a transaction of ours, which may yet be rolled back.
    bool m_stampIsPending = false;
    qint64 m_generation = 1;
    qint64 m_forgottenBefore = 1;

    DatabaseSettings m_settings;
    OXHolidayList m_holidays;
    KVCustomLabels m_customLabels;
    OXCallStatus m_callStatuses;
    OXExpenseType m_expenseTypes;
    KVAddressCustomization m_addressFormats;
    DialCodeTable m_sharedDialCodes;
    DialCodeTable m_userDialCodes;
};
