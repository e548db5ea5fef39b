// One database: opens and closes its files, and gives access to everything in it.
#pragma once

#include "engine/DatabaseFiles.h"
#include "engine/record/EntryType.h"

#include <memory>
#include <vector>

class ChangeNotifier;
class DatabaseSettings;
class KVAddressCustomization;
class KVCustomLabels;
class KVDBListener;
class KVLockTable;
class KVLogonRegistry;
class KVWhoCatMgr;
class NoticeBoard;
class SearchCache;
class KnownFileFacts;
class OXCallStatus;
class OXExpenseType;
class OXHolidayList;
class OXUsers;
class PageCheck;
class SqlConnection;
class StoredTables;
struct CalendarRules;
struct OXWhoCatItem;
struct UserAccess;

/// What the built-in supervisor and the one who makes a network database start with as passwords. Empty for none.
struct FirstPasswords {
    QString supervisor;
    QString creator;
};

enum class LinkKind {
    Link,
    Unlink,
};

/// A path is the directory and the name, without an extension. Several databases may be open at once.
class OXDatabase {
public:
    /// For MoveNote.
    static constexpr EntryId TopOfNotes = 0;
    static constexpr EntryId BottomOfNotes = -1;

    /// For a program's start, before any database is opened: sets up what all files share (SqlConnection).
    static void SetUpProcess();

    explicit OXDatabase(KVDBListener& listener);
    OXDatabase(const OXDatabase&) = delete;
    OXDatabase& operator=(const OXDatabase&) = delete;
    ~OXDatabase();

    /// Makes a database with that first user, and leaves this object closed. A single-user database takes no
    /// passwords: nobody logs in to it.
    Result Create(const QString& path, DatabaseKind kind, const QString& userName = {},
                  const FirstPasswords& passwords = {});
    /// Logs in, asking the listener where a name or password is needed. A login proposes `userName`; nobody logs in
    /// to a single-user database, which goes by `ownName`, or else by its supervisor's name.
    Result Open(const QString& path, const QString& userName, const QString& ownName);
    Result Open(const QString& path, const QString& userName = {}) { return Open(path, userName, userName); }
    void Close();
    /// Needs exclusive access. The database stays open, under its new name or, after a failure, its old one.
    Result Rename(const QString& newPath);
    /// Asks the listener first (Result::Cancelled), and needs exclusive access. After a refusal it is still open.
    Result DeleteDatabase();
    /// Writes a consistent copy of the main file, which may not be read directly while it is in use.
    Result WriteSnapshot(const QString& fileName);
    /// Housekeeping for when the program has nothing to do: once a day it purges old entries. Once a day for each
    /// database, among all the programs that open it, the whole file is read for damaged pages, giving way to anyone
    /// who writes. It gives Result::Damaged, once after each open, when that reading or any read of the program has
    /// met a page that cannot be read.
    Result Idle();
    /// Whether the whole file is still to be read, or being read, for damaged pages since it was opened.
    bool IsCheckingPages() const;

    bool IsOpen() const;
    bool IsNetwork() const;
    /// These still name the last database after Close.
    QString Path() const { return m_path; }
    QString Name() const;
    QString Directory() const;

    /// The logged-in user's slot, and what that user may do with entries.
    int CurrentUser() const;
    UserAccess Access() const;
    /// Whether that is the supervisor or the database manager, who alone may rename or delete the database.
    bool IsSupervisor() const;
    CalendarRules Calendar() const;
    /// Tells the listener who is logged in, whether messages wait, and when the next alarm is due.
    void AnnounceUser();

    /// Grows with every change of any entry by any program.
    qint64 ChangeStamp() const;
    /// The entries added, changed or deleted since the stamp had that value, in the order of their changes. The last
    /// answer is kept: after a change every list of every view asks the same question, and the log is read once.
    std::vector<EntryId> ChangesSince(qint64 stamp) const { return ChangesBetween(stamp, ChangeStamp()); }
    /// The same up to a stamp that the caller has just read.
    std::vector<EntryId> ChangesBetween(qint64 from, qint64 to) const;

    /// Whether this login holds the entry's lock.
    bool EntryAccess(EntryId id) const;
    /// Needs the right to view both entries, and works while they are locked.
    Result LinkEntries(EntryId id, EntryId other, LinkKind kind = LinkKind::Link);
    /// By type, then by date.
    std::vector<EntryId> LinkedEntries(EntryId id) const;
    /// Places a note after another in the order by position.
    Result MoveNote(EntryId note, EntryId after);
    bool HasWaitingMessages() const;

    /// These delete a shared item in one step, and need exclusive access (Result::DatabaseInUse). Its entries pass to
    /// the heir. Without an heir a user's entries are deleted, and those of any other item only lose it.
    Result DeleteUser(int user, std::optional<int> heir);
    Result DeleteWhoCatItem(const OXWhoCatItem& item, const std::optional<OXWhoCatItem>& heir);

    OXUsers& Users() const { return *m_users; }
    KVWhoCatMgr& WhoCat() const { return *m_whoCat; }
    /// Read-only, and cheap to ask for. KVGenericRecord tells how to change them.
    const DatabaseSettings& Settings() const;
    const OXHolidayList& Holidays() const;
    const KVCustomLabels& CustomLabels() const;
    const OXCallStatus& CallStatuses() const;
    const OXExpenseType& ExpenseTypes() const;
    const KVAddressCustomization& AddressFormats() const;
    StoredTables& Tables() const { return *m_tables; }

    KVDBListener& Listener() const { return m_listener; }
    KVLogonRegistry& Logons() const { return *m_logons; }
    KVLockTable& Locks() const { return *m_locks; }
    NoticeBoard& Notices() const { return *m_notices; }

    /// For the engine's own classes only.
    SqlConnection& Sql() const { return *m_sql; }
    SearchCache& Searches() const { return *m_searches; }
    KnownFileFacts& ListFacts() const { return *m_listFacts; }
    ChangeNotifier& Notifier() const { return *m_notifier; }

private:
    Result Populate(const QString& path, DatabaseKind kind, const QString& userName, const FirstPasswords& passwords);
    Result LogIn(const QString& path, const QString& userName, const QString& ownName);
    Result Connect(const QString& path);
    /// Upgrades a file of an earlier version while nobody else has it open.
    void BringUpToDate();
    Result LookForDamage();
    void RecordPageCheck(int day);
    void Disconnect();

    KVDBListener& m_listener;
    QString m_path;
    std::unique_ptr<SqlConnection> m_sql;
    std::unique_ptr<KVLogonRegistry> m_logons;
    std::unique_ptr<KVLockTable> m_locks;
    std::unique_ptr<NoticeBoard> m_notices;
    std::unique_ptr<ChangeNotifier> m_notifier;
    std::unique_ptr<SearchCache> m_searches;
    /// What the lists' plans know of the open file, so that each new list need not ask it again.
    std::unique_ptr<KnownFileFacts> m_listFacts;
    std::unique_ptr<OXUsers> m_users;
    std::unique_ptr<KVWhoCatMgr> m_whoCat;
    std::unique_ptr<StoredTables> m_tables;
    int m_purgedOnDay = 0;
    /// The last answer of ChangesSince: the changes after `from` up to `to`.
    struct ChangesRead {
        qint64 from;
        qint64 to;
        std::vector<EntryId> ids;
    };
    mutable std::optional<ChangesRead> m_changesRead;
    /// Looks through the file for damage when it is due, while the program goes on.
    std::unique_ptr<PageCheck> m_pageCheck;
    /// Whether the first idle moment after the open has decided if the look is due.
    bool m_pageCheckDecided = false;
    /// Damage is told once after each open: the user who declines the repair goes on with what can be read.
    bool m_damageTold = false;
};
