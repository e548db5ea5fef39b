// Tells the listener that this program has written entries or the stored tables. Which entries, the change log says.
#pragma once

class OXDatabase;
class Transaction;

class ChangeNotifier {
public:
    explicit ChangeNotifier(OXDatabase& database);

    /// Tells the listener once the transaction is committed, and never after a rollback. Other programs need no
    /// notice: they find the change in the change log and in the stored tables' stamp.
    void Changed(Transaction& transaction);

private:
    OXDatabase& m_database;
};
