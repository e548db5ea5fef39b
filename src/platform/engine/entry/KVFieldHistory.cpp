/*
 * Stores the texts of a record's fields by user and list under their case-folded form, and walks
 * through them in that order. Remember writes inside the caller's transaction. The three lookups
 * share m_position, the folded text of the last row found, from which the next step goes on.
 */
#include "engine/entry/KVFieldHistory.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntryRecord.h"
#include "engine/sql/Transaction.h"

KVFieldHistory::KVFieldHistory(OXDatabase& database, HistoryList list)
    : m_database(database)
    , m_list(list)
{
}

std::optional<QString> KVFieldHistory::FindCompletion(const QString& prefix)
{
    // A prefix is a range that ends at the highest code point: "ber" finds "berlin" but not "bes".
    // Unlike with LIKE, a percent sign or underscore in the prefix stands for itself.
    return Find("SELECT folded, text FROM field_history WHERE user = ?1 AND list = ?2"
                " AND folded >= ?3 AND folded < ?3 || char(0x10FFFF) ORDER BY folded",
                prefix.toCaseFolded());
}

std::optional<QString> KVFieldHistory::NextEntry()
{
    return Find("SELECT folded, text FROM field_history WHERE user = ? AND list = ? AND folded > ? ORDER BY folded",
                m_position);
}

std::optional<QString> KVFieldHistory::PreviousEntry()
{
    // Descending order makes the first row the nearest one before the position.
    return Find(
        "SELECT folded, text FROM field_history WHERE user = ? AND list = ? AND folded < ? ORDER BY folded DESC",
        m_position);
}

std::optional<QString> KVFieldHistory::Find(const char* sql, const QString& folded)
{
    SqlStatement row = m_database.Sql().Query(sql, m_database.CurrentUser(), m_list, folded);
    if (!row.Next())
        return std::nullopt;
    // The folded form is kept, not the text shown, because the queries compare and sort by it.
    m_position = row.Text(0);
    return row.Text(1);
}

void KVFieldHistory::Remember(Transaction& transaction, int user, const EntryRecord& record)
{
    const auto remember = [&](HistoryList list, const QString& field) {
        const QString text = field.trimmed();
        // "Paris" and "PARIS" share the folded form "paris"; on a conflict the newer spelling
        // wins, and an equal one writes nothing. Blank fields are skipped.
        if (!text.isEmpty())
            transaction.Execute("INSERT INTO field_history VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET text = ?4 "
                                "WHERE text <> ?4",
                                user, list, text.toCaseFolded(), text);
    };
    const AddressFields& address = record.address;
    // Work and home addresses feed the same lists.
    for (const PostalAddress* postal : {&address.work, &address.home}) {
        remember(HistoryList::City, postal->city);
        remember(HistoryList::State, postal->state);
        remember(HistoryList::Country, postal->country);
        remember(HistoryList::Zip, postal->zip);
    }
    remember(HistoryList::JobTitle, address.jobTitle);
    remember(HistoryList::Company, address.company);
    remember(HistoryList::FirstName, address.firstName);
    remember(HistoryList::LastName, address.lastName);
    remember(HistoryList::CallName, record.call.name);
    remember(HistoryList::CallNumber, record.call.phone.GetPart(PhonePart::Number));
}
