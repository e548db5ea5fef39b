// Another program on the same database: entry_writer PATH NAME COUNTER_ID ROUNDS [DIE_AT].
// Each round adds the note "NAME:round" and raises the number in the counter note, then prints the round.
// With 0 rounds it locks the counter, prints a line and waits to be killed.
// With DIE_AT it kills itself just before its DIE_AT-th change to any of the database's files.
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/sql/Transaction.h"
#include "support/RecordingListener.h"

#include <QThread>

#include <sqlite3.h>

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

/// Passes every file operation on to the usual file layer, and counts those that change a file.
namespace dying {

// Counts down over all files opened through this layer together, not per file.
int changesLeft = 0;
sqlite3_vfs* usual = nullptr;
sqlite3_io_methods methods{};

// SQLite allocates szOsFile bytes per open file: this header comes first and the usual layer's own
// file object lies directly behind it, where Real() points. The base must stay the first member,
// as Of() casts SQLite's pointer straight to a File.
struct File {
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

// Called before the operation is passed on, so the change that brings the count to 0 is never
// made: from 3, two changes reach the files and the third does not. SIGKILL cannot be caught, so
// no destructor or rollback runs.
void CountChange()
{
    if (--changesLeft == 0)
        raise(SIGKILL);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    // SQLite calls xClose on a file whose pMethods is set even if opening it failed, so this stays
    // null until the real open succeeds.
    file->pMethods = nullptr;
    const int code = usual->xOpen(usual, name, Of(file)->Real(), flags, outFlags);
    if (code == SQLITE_OK)
        file->pMethods = &methods;
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory)
{
    // In SQLite's default journal mode, deleting the journal is what commits, so death here falls
    // just before the commit.
    CountChange();
    return usual->xDelete(usual, name, syncDirectory);
}

void Install(int changesBeforeDeath)
{
    changesLeft = changesBeforeDeath;
    // Must be looked up before the registration below, or this layer would find itself as the
    // default and call itself.
    usual = sqlite3_vfs_find(nullptr);
    // Static, because SQLite keeps the pointer after registration. The copy brings the usual
    // layer's other functions along.
    static sqlite3_vfs vfs = *usual;
    vfs.zName = "dying";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + usual->szOsFile;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;

    // Version 1 offers SQLite no shared-memory or memory-mapping methods, so no change to a file
    // bypasses the count through a mapping.
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file* file) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xClose(real);
    };
    methods.xRead = [](sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xRead(real, buffer, size, offset);
    };
    methods.xWrite = [](sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
        CountChange();
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xWrite(real, buffer, size, offset);
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        CountChange();
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xTruncate(real, size);
    };
    methods.xSync = [](sqlite3_file* file, int flags) {
        // A sync counts too, so that death can fall between a write and its sync.
        CountChange();
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xSync(real, flags);
    };
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xFileSize(real, size);
    };
    methods.xLock = [](sqlite3_file* file, int level) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xLock(real, level);
    };
    methods.xUnlock = [](sqlite3_file* file, int level) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xUnlock(real, level);
    };
    methods.xCheckReservedLock = [](sqlite3_file* file, int* reserved) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xCheckReservedLock(real, reserved);
    };
    methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xFileControl(real, operation, argument);
    };
    methods.xSectorSize = [](sqlite3_file* file) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xSectorSize(real);
    };
    methods.xDeviceCharacteristics = [](sqlite3_file* file) {
        sqlite3_file* real = Of(file)->Real();
        return real->pMethods->xDeviceCharacteristics(real);
    };
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace dying

// Locks the counter before reading its number, so that two programs cannot both read 7 and both
// store 8. The note and the raised number are committed in one transaction, so neither is stored
// without the other.
Result WriteRound(OXDatabase& database, const QString& title, EntryId counterId)
{
    OXEntry counter(database);
    Result locked = Result::EntryInUse;
    while ((locked = counter.ReadById(counterId, ReadMode::ForChange)) == Result::EntryInUse)
        QThread::msleep(1);
    KV_TRY(locked);

    OXEntry note(database);
    note.InitNew(EntryType::Note);
    note.Record().title = title;
    note.Record().text = title.repeated(2000); // Several pages, so that a torn write would show.
    // A text that is no number reads as 0, so an empty counter becomes 1.
    counter.Record().text = QString::number(counter.Record().text.toInt() + 1);

    Transaction transaction(database.Sql());
    KV_TRY(note.Write());
    KV_TRY(counter.Write(WriteMode::KeepLock));
    return transaction.Commit();
}

Result Run(const QString& path, const QString& name, EntryId counterId, int rounds)
{
    RecordingListener listener;
    OXDatabase database(listener);
    KV_TRY(database.Open(path, "Supervisor"));
    if (rounds == 0) {
        OXEntry counter(database);
        KV_TRY(counter.ReadById(counterId, ReadMode::ForChange));
        // The flush of endl matters: a program reading this output through a pipe must see the
        // line before the wait begins.
        std::cout << "locked" << std::endl;
        pause();
    }
    for (int round = 0; round < rounds; ++round) {
        KV_TRY(WriteRound(database, name + ":" + QString::number(round), counterId));
        // Printed only after the commit succeeded, so each printed round is stored. A kill between
        // the two leaves one stored round unprinted.
        std::cout << round << std::endl;
        // This write takes no entry lock, so it meets the other programs at the file itself.
        OXEntry task(database);
        task.InitNew(EntryType::Task);
        KV_TRY(task.Write());
    }
    return Result::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede Run, whose database must be opened through the counting layer.
    if (argc == 6)
        dying::Install(std::atoi(argv[5]));
    const Result result =
        argc >= 5 ? Run(argv[1], argv[2], std::atoi(argv[3]), std::atoi(argv[4])) : Result::InvalidArgument;
    if (result != Result::Ok)
        std::cerr << qPrintable(DescribeResult(result)) << std::endl;
    return result == Result::Ok ? 0 : 1;
}
