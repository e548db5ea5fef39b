// What the engine tells the application, and what it asks of the user.
#pragma once

#include "engine/record/EntryBatch.h"
#include "engine/record/EntryType.h"
#include "os/Result.h"

class OXDatabase;
class OXEntry;

enum class LoginKind {
    User,
    DatabasePassword,
};

enum class IncomingKind {
    Message,
    MeetingNotification,
    EntryNotification,
};

/// A notification for someone who reads mail outside the organizer.
struct ExternalMail {
    EntryType type = EntryType::Schedule;
    QString recipient;
    QString text;
};

/// The engine never calls it while it holds a transaction, so every operation may run a dialog.
class KVDBListener {
public:
    virtual ~KVDBListener() = default;

    /// This program has written entries or the stored tables. It may come many times in a row; which entries changed,
    /// the database's change log tells.
    virtual void NotifyFrame() = 0;
    /// A database was opened; the text is its name.
    virtual void NotifyUi(const QString& text) = 0;
    /// The user who logged in, under whose name databases are opened, and the one whom they work as: another user
    /// during a proxy session, else the same.
    virtual void SetUserName(const QString& name, const QString& workingAs) = 0;
    /// Whether messages wait in the user's in-basket; the id is that of one that has just arrived, or NoEntry.
    virtual void NotifyNewMessage(bool waiting, EntryId message) = 0;
    /// An alarm of the user falls due then. The application keeps the earliest time.
    virtual void ReportDateTime(PackedDateTime alarmTime) = 0;

    /// Asks for a user's or the database's password, and checks it through the database's users.
    virtual Result AskLogin(LoginKind kind, OXDatabase& database, const QString& proposedUser) = 0;
    virtual bool ConfirmDeleteDatabase(const QString& name) = 0;
    /// Asks which occurrences to delete, proposing that day. Nothing means that the user cancelled.
    virtual std::optional<SeriesScope> AskRecurringScope(const OXEntry& entry, PackedDateTime day) = 0;
    /// Asks how to deal with something in the in-basket. Nothing means that the user cancelled.
    virtual std::optional<MessageResponse> ShowIncomingMessage(IncomingKind kind, EntryType type) = 0;

    virtual QString GetLocalAreaCode() const = 0;
    virtual Weekday GetFirstDayOfWeek() const = 0;
    virtual std::optional<PackedDateTime> GetActiveViewDate() const = 0;

    virtual bool IsExternalMailAvailable() const = 0;
    virtual void SendExternalMail(const ExternalMail& mail) = 0;
};
