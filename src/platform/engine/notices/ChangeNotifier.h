// Passes changes of entries on to the listener, one by one or as a single notice for bulk work.
#pragma once

class KVDBListener;
class OXDatabase;
class OXEntry;
class Transaction;

class ChangeNotifier {
public:
    explicit ChangeNotifier(KVDBListener& listener);

    /// Tells the listener once the transaction is committed. Null stands for a deletion or for several entries.
    void EntryChanged(Transaction& transaction, const OXEntry* entry);

private:
    friend class BulkChange;

    KVDBListener& m_listener;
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
