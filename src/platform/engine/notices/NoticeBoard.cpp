/*
 * Exchanges notices between logins through a table that each of them reads from its own last
 * place. Start sets that place and draws the number that marks this login's posts, so it comes
 * before Post and Poll. Post adds a row and trims the oldest in the caller's transaction. Poll
 * moves the place forward and detects trimmed rows by gaps in the ids.
 */
#include "engine/notices/NoticeBoard.h"

#include "engine/OXDatabase.h"
#include "engine/sql/Transaction.h"

#include <QRandomGenerator>

namespace {

constexpr int KeptNotices = 500;

/// Earlier versions also told of every change of an entry, which the change log now tells.
bool IsKnownKind(int kind)
{
    using Kind = KVNetMessage::Kind;
    return kind == static_cast<int>(Kind::NewMessage) || kind == static_cast<int>(Kind::UrgentMessage) ||
           kind == static_cast<int>(Kind::AlarmTime);
}

} // namespace

NoticeBoard::NoticeBoard(OXDatabase& database)
    : m_database(database)
{
}

void NoticeBoard::Start()
{
    // Drawn for each login, so that two logins of the same user still get each other's notices.
    m_sender = static_cast<qint64>(QRandomGenerator::global()->generate64());
    m_lastSeen = m_database.Sql().QueryNumber("SELECT max(id) FROM notices").value_or(0);
}

void NoticeBoard::Post(Transaction& transaction, const KVNetMessage& message)
{
    if (!m_database.IsNetwork())
        return;
    transaction.Execute("INSERT INTO notices VALUES (NULL, ?, ?, ?, ?, ?)", m_sender, message.kind, message.entry,
                        message.dateTime, message.recipients.ToBytes());
    // After id 1200 is inserted, the rows up to 700 go and 701 to 1200 stay.
    transaction.Execute("DELETE FROM notices WHERE id <= ?", transaction.Sql().LastInsertId() - KeptNotices);
}

std::vector<KVNetMessage> NoticeBoard::Poll()
{
    if (!m_database.IsNetwork())
        return {};

    std::vector<KVNetMessage> messages;
    bool missedSome = false;
    SqlStatement rows = m_database.Sql().Query(
        "SELECT id, sender, kind, entry, date_time, recipients FROM notices WHERE id > ? ORDER BY id", m_lastSeen);
    while (rows.Next()) {
        // A login that last saw 650 and now finds 701 first has missed some. The place also moves
        // over skipped rows below, or they would look like a gap next time.
        missedSome |= rows.Int64(0) != m_lastSeen + 1;
        m_lastSeen = rows.Int64(0);
        if (rows.Int64(1) == m_sender || !IsKnownKind(rows.Int(2)))
            continue;
        const KVNetMessage message{static_cast<KVNetMessage::Kind>(rows.Int(2)), rows.Int(3), rows.DateTime(4),
                                   WhoCatBitSet::FromBytes(rows.Bytes(5))};
        if (message.recipients.HasUser(m_database.CurrentUser()))
            messages.push_back(message);
    }

    if (missedSome) {
        if (m_database.HasWaitingMessages())
            messages.push_back({.kind = KVNetMessage::Kind::NewMessage, .entry = NoEntry});
        messages.push_back({.kind = KVNetMessage::Kind::AlarmTime, .dateTime = PackedDateTime::Earliest()});
    }
    return messages;
}
