// The short notices by which the users of a shared database tell each other of new messages and alarms.
#pragma once

#include "engine/record/EntryType.h"
#include "engine/values/WhoCatBitSet.h"
#include "os/PackedDateTime.h"

class OXDatabase;
class Transaction;

struct KVNetMessage {
    enum class Kind {
        NewMessage = 1,
        UrgentMessage = 2,
        AlarmTime = 3,
    };

    Kind kind = Kind::NewMessage;
    EntryId entry = NoEntry;
    PackedDateTime dateTime;
    WhoCatBitSet recipients;
};

/// Notices are rows of the database, stored together with the change that they tell of.
class NoticeBoard {
public:
    explicit NoticeBoard(OXDatabase& database);

    /// Passes over the notices from before this login.
    void Start();
    void Post(Transaction& transaction, const KVNetMessage& message);
    /// What other logins have posted for the current user since the last call. It is cheap enough for every timer tick.
    /// When notices were cleared off the board before this login read them, it stands in for them with a new message
    /// (NoEntry) if one waits, and an alarm time long past, so that nothing of theirs is lost.
    std::vector<KVNetMessage> Poll();

private:
    OXDatabase& m_database;
    qint64 m_sender = 0;
    qint64 m_lastSeen = 0;
};
