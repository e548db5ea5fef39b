// Making, opening and removing a database. The operations on its entries are in OXDatabaseEntries.cpp.
#include "engine/OXDatabase.h"

#include "engine/FirstUsers.h"
#include "engine/KVDBListener.h"
#include "engine/Schema.h"
#include "engine/alarms/KVAlarmFile.h"
#include "engine/locks/KVLockTable.h"
#include "engine/locks/KVLogonRegistry.h"
#include "engine/notices/ChangeNotifier.h"
#include "engine/notices/NoticeBoard.h"
#include "engine/query/ListPlan.h"
#include "engine/query/QuerySchema.h"
#include "engine/query/SearchCache.h"
#include "engine/sql/PageCheck.h"
#include "engine/sql/Transaction.h"
#include "engine/tables/StoredTables.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Files.h"

#include <QFileInfo>

void OXDatabase::SetUpProcess()
{
    SqlConnection::SetUpProcess();
}

// Members are initialized in the order of their declaration, not of this list. The lock table is
// given *m_logons, so m_logons must stay declared before m_locks. The parts that take *this
// receive an object that is still being built, and must not use its other parts in their
// constructors.
OXDatabase::OXDatabase(KVDBListener& listener)
    : m_listener(listener)
    , m_sql(std::make_unique<SqlConnection>())
    , m_logons(std::make_unique<KVLogonRegistry>())
    , m_locks(std::make_unique<KVLockTable>(*m_logons))
    , m_notices(std::make_unique<NoticeBoard>(*this))
    , m_notifier(std::make_unique<ChangeNotifier>(*this))
    , m_searches(std::make_unique<SearchCache>(*this))
    , m_listFacts(std::make_unique<KnownFileFacts>())
    , m_users(std::make_unique<OXUsers>(*this))
    , m_whoCat(std::make_unique<KVWhoCatMgr>(*this))
    , m_tables(std::make_unique<StoredTables>(*this))
{
}

OXDatabase::~OXDatabase()
{
    Close();
}

Result OXDatabase::Create(const QString& path, DatabaseKind kind, const QString& userName,
                          const FirstPasswords& passwords)
{
    Close();
    KV_TRY(DatabaseFiles::Create(path, kind));
    const Result result = Populate(path, kind, userName, passwords);
    // Closes the connection that Populate opened, on success as on failure, before the files may
    // be removed. Remove is reached only after DatabaseFiles::Create has succeeded, so a failure
    // there removes nothing.
    Close();
    if (result != Result::Ok)
        static_cast<void>(DatabaseFiles::Remove(path));
    return result;
}

// Opens the connection directly rather than through Connect: there is no logon and m_path stays as
// it was. Schema, users and tables share one transaction, and the users come first because the
// tables are told the manager's slot.
Result OXDatabase::Populate(const QString& path, DatabaseKind kind, const QString& userName,
                            const FirstPasswords& passwords)
{
    KV_TRY(m_sql->Open(path + DatabaseFiles::MainExtension));
    Transaction transaction(*m_sql);
    KV_TRY(CreateSchema(*m_sql));
    const Fallible<int> manager = StoreFirstUsers(*this, transaction, kind, userName, passwords);
    KV_TRY(manager.Status());
    KV_TRY(m_tables->Create(kind, *manager));
    return transaction.Commit();
}

Result OXDatabase::Open(const QString& path, const QString& userName, const QString& ownName)
{
    Close();
    const Result result = LogIn(path, userName, ownName);
    if (result != Result::Ok) {
        Close();
        return result;
    }
    // Day 0 lets the first Idle purge, and the page check is decided afresh for this file. All of
    // this is reset before the listener is called, as it may run a dialog.
    m_purgedOnDay = 0;
    m_pageCheck.reset();
    m_pageCheckDecided = false;
    m_damageTold = false;
    m_listener.NotifyUi(Name());
    AnnounceUser();
    return Result::Ok;
}

// May fail halfway, with the file connected but nobody admitted; Open then closes everything.
Result OXDatabase::LogIn(const QString& path, const QString& userName, const QString& ownName)
{
    KV_TRY(Connect(path));
    KV_TRY(m_users->Admit(userName, ownName));
    m_notices->Start();
    return Result::Ok;
}

Result OXDatabase::Connect(const QString& path)
{
    const QFileInfo file(path + DatabaseFiles::MainExtension);
    if (!file.exists())
        return Result::FileNotFound;
    // The kept answer is known by its two stamps alone. Without this, changes 10 to 12 of the
    // previous file could be given out as those of the new one.
    m_changesRead.reset();
    // Checked before logging on, so that no logon file appears beside a foreign one.
    KV_TRY(m_sql->Open(file.absoluteFilePath()));
    KV_TRY(CheckSchema(*m_sql));
    AddCoveringIndexes(*m_sql);
    KV_TRY(m_logons->Open(path));
    // Needs the logon registry open, for exclusive access, and comes before this program's own
    // LogOn. The tables are checked afterwards, in their upgraded form.
    BringUpToDate();
    KV_TRY(CheckTables(*m_sql));
    KV_TRY(m_logons->LogOn());
    // Set only when every check has passed, so a failed connection leaves the former path in
    // place.
    m_path = QFileInfo(path).absoluteFilePath();
    DatabaseFiles::RemoveAbandonedWork(file.absolutePath());
    return Result::Ok;
}

void OXDatabase::BringUpToDate()
{
    // A program of an earlier release that has the file open would go on writing it in the old way. A file that cannot
    // be written stays as it is; the program reads it alike.
    if (const ExclusiveAccess alone = m_logons->AcquireExclusive())
        static_cast<void>(UpgradeSchema(*m_sql));
}

// Create, Open and the destructor call this whether or not a database is open, so each step must
// tolerate having nothing to do. The user logs out first, while the connection still exists.
void OXDatabase::Close()
{
    m_users->LogOut();
    Disconnect();
}

void OXDatabase::Disconnect()
{
    m_changesRead.reset();
    m_pageCheck.reset();
    // The caches are replaced, not emptied: a reference from Searches() or ListFacts() does not
    // outlive this call.
    m_searches = std::make_unique<SearchCache>(*this);
    m_listFacts = std::make_unique<KnownFileFacts>();
    // The lock table was built on the logon registry, so the locks go before the registry closes.
    m_locks->ReleaseAll();
    m_sql->Close();
    m_logons->Close();
}

Result OXDatabase::Rename(const QString& newPath)
{
    if (!IsOpen())
        return Result::NoDatabase;
    if (!IsSupervisor())
        return Result::AccessDenied;
    const ExclusiveAccess alone = m_logons->AcquireExclusive();
    if (!alone)
        return Result::DatabaseInUse;

    m_sql->Close();
    const Result renamed = DatabaseFiles::Rename(m_path, newPath);
    // Disconnect, unlike Close, does not log the user out, so the login carries over to the new
    // connection. It follows the renaming so that the registry stays open until the files have
    // moved.
    Disconnect();
    if (const Result connected = Connect(renamed == Result::Ok ? newPath : m_path); connected != Result::Ok) {
        Close();
        return connected;
    }
    m_listener.NotifyUi(Name());
    // The result of the renaming itself: a failure is reported even though the database is open
    // again under its old name.
    return renamed;
}

Result OXDatabase::DeleteDatabase()
{
    if (!IsOpen())
        return Result::NoDatabase;
    if (!IsSupervisor())
        return Result::AccessDenied;
    if (!m_listener.ConfirmDeleteDatabase(Name()))
        return Result::Cancelled;
    // Asked for only after the user has confirmed, so that other programs are not shut out while
    // the dialog waits.
    const ExclusiveAccess alone = m_logons->AcquireExclusive();
    if (!alone)
        return Result::DatabaseInUse;
    if (!QFileInfo(Directory()).isWritable())
        return Result::ReadOnly;

    // The last refusal is behind us. From here the database ends up closed, even if removing the
    // files fails.
    m_sql->Close();
    const Result result = DatabaseFiles::Remove(m_path);
    Close();
    return result;
}

Result OXDatabase::WriteSnapshot(const QString& fileName)
{
    // Made empty beforehand so that the copy lands in a file that only its owner can read. VACUUM
    // INTO accepts an existing file only if it is empty.
    KV_TRY(WriteFile(fileName, {}, FileAccess::OwnerOnly));
    const Result result = m_sql->Execute("VACUUM INTO ?", QFileInfo(fileName).absoluteFilePath());
    if (result != Result::Ok)
        QFile::remove(fileName);
    return result;
}

bool OXDatabase::IsOpen() const
{
    // Both are needed: during a login the file is already connected while no user is admitted yet,
    // and that does not count as open.
    return m_sql->IsOpen() && m_users->IsLoggedIn();
}

QString OXDatabase::Name() const
{
    return QFileInfo(m_path).fileName();
}

QString OXDatabase::Directory() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
}

void OXDatabase::AnnounceUser()
{
    m_listener.SetUserName(m_users->TrueUserName(), m_users->CurrentUserName());
    m_listener.NotifyNewMessage(HasWaitingMessages(), NoEntry);
    m_listener.ReportDateTime(KVAlarmFile(*this).NextCheck());
}
