// The texts that the user has stored in one field before, for quick fill.
#pragma once

#include <QString>

#include <optional>

class OXDatabase;
class Transaction;
struct EntryRecord;

enum class HistoryList {
    City = 1,
    State = 2,
    Country = 3,
    Zip = 4,
    JobTitle = 5,
    Company = 6,
    FirstName = 8,
    LastName = 9,
    CallName = 10,
    CallNumber = 11,
};

/// A cursor over the list in alphabetical order, ignoring case. It stays where it is when it finds nothing.
class KVFieldHistory {
public:
    KVFieldHistory(OXDatabase& database, HistoryList list);

    /// The first text that begins with the prefix.
    std::optional<QString> FindCompletion(const QString& prefix);
    std::optional<QString> NextEntry();
    std::optional<QString> PreviousEntry();

    /// Adds the texts of a record that is being written. Each user has lists of their own, so nothing private leaks.
    static void Remember(Transaction& transaction, int user, const EntryRecord& record);

private:
    std::optional<QString> Find(const char* sql, const QString& folded);

    OXDatabase& m_database;
    HistoryList m_list;
    QString m_position;
};
