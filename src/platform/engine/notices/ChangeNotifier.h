// Passes changes of entries on to the listener, one by one or as a single notice for bulk work.
#pragma once

#include "engine/record/EntryType.h"

class OXDatabase;
class Transaction;

class ChangeNotifier {
public:
    explicit ChangeNotifier(OXDatabase& database);

    /// Tells the other logins, and the listener once the transaction is committed. NoEntry stands for several.
    void EntryChanged(Transaction& transaction, EntryId id);

private:
    friend class BulkChange;

    void TellListener(EntryId id);

    OXDatabase& m_database;
    int m_holds = 0;
    bool m_pending = false;
};

/// While it lives the listener hears of no change, and at its end of all of them at once. Declare it before the
/// transaction that it covers.
class BulkChange {
public:
    explicit BulkChange(OXDatabase& database);
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;
    ~BulkChange();

private:
    ChangeNotifier& m_notifier;
};
