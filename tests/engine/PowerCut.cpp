/*
 * Puts a layer between SQLite and its usual VFS that cuts the power at a chosen change. Writes,
 * truncations, syncs and deletions are counted; the chosen one and those after it fail, as do
 * later reads and opens. Meanwhile the layer notes for each named file what the last sync
 * confirmed and which sectors were written since. LeaveWhatTheDiskHeld then replaces the files by
 * what a disk might hold after such a cut, chosen with a seeded generator. The callbacks share one
 * global State, which exists as long as the PowerCut.
 */
#include "PowerCut.h"

#include "support/TornSectors.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

namespace {

/// What one file name holds now, and what the disk has confirmed of it.
struct Tracked {
    QByteArray durable;
    bool durableExists = false;
    std::set<qint64> dirtySectors;
    /// Deleted without a sync of the directory: after a cut, the name may still hold the file as the disk had it.
    std::optional<QByteArray> ghost;
};

struct State {
    sqlite3_vfs* usual = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    // A map keeps its elements in place as others are added, so the pointers in open File objects
    // stay good.
    std::map<std::string, Tracked> files;
    int changes = 0;
    // Changes are counted from 1, so 0 never matches and the run goes through uncut.
    int cutAt = 0;
    bool cut = false;
    QRandomGenerator random;
};

State* state = nullptr;

// SQLite allocates szOsFile bytes for a file: this struct comes first, and the usual layer's own
// file object lies right behind it. The member base must stay first, because SQLite's pointer to
// it is cast to File.
struct File {
    sqlite3_file base;
    Tracked* tracked;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

QByteArray ReadWhole(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Counts a change, and says whether the power is gone by now.
bool PowerGoes()
{
    if (state->cut)
        return true;
    // With cutAt 3, two changes go through and the third fails before anything is done. Once cut,
    // the count stands still.
    state->cut = ++state->changes == state->cutAt;
    return state->cut;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    file->pMethods = nullptr;
    if (state->cut)
        return SQLITE_CANTOPEN;
    Tracked* tracked = nullptr;
    // SQLite opens some temporary files without a name; those are not tracked.
    if (name) {
        // Asked before the lookup below, which adds the name.
        const bool known = state->files.contains(name);
        tracked = &state->files[name];
        // Asked before xOpen, which may create the file.
        const bool exists = QFile::exists(name);
        if (!known) {
            // What was there before the layer came is on the disk.
            tracked->durable = ReadWhole(name);
            tracked->durableExists = exists;
        } else if (!exists && tracked->durableExists) {
            // Made anew after a deletion that the disk may not know of.
            tracked->ghost = tracked->durable;
            tracked->durable.clear();
            tracked->durableExists = false;
            tracked->dirtySectors.clear();
        }
    }
    const int code = state->usual->xOpen(state->usual, name, Of(file)->Real(), flags, outFlags);
    if (code == SQLITE_OK) {
        Of(file)->tracked = tracked;
        file->pMethods = &state->methods;
    }
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory)
{
    if (PowerGoes())
        return SQLITE_IOERR_DELETE;
    const int code = state->usual->xDelete(state->usual, name, syncDirectory);
    if (code != SQLITE_OK || !state->files.contains(name))
        return code;
    Tracked& tracked = state->files[name];
    if (!syncDirectory && tracked.durableExists)
        tracked.ghost = tracked.durable;
    else
        tracked.ghost.reset();
    tracked.durable.clear();
    tracked.durableExists = false;
    tracked.dirtySectors.clear();
    return code;
}

int Write(sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset)
{
    if (PowerGoes())
        return SQLITE_IOERR_WRITE;
    sqlite3_file* real = Of(file)->Real();
    const int code = real->pMethods->xWrite(real, buffer, size, offset);
    if (Tracked* tracked = Of(file)->tracked; tracked && size > 0) {
        // If sectors were 512 bytes, 600 bytes at offset 500 would mark sectors 0 to 2. They are
        // marked even when the write failed, since part of it may be in the file.
        for (qint64 sector = offset / SectorSize; sector <= (offset + size - 1) / SectorSize; ++sector)
            tracked->dirtySectors.insert(sector);
    }
    return code;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    if (PowerGoes())
        return SQLITE_IOERR_TRUNCATE;
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xTruncate(real, size);
}

int Sync(sqlite3_file* file, int flags)
{
    if (PowerGoes())
        return SQLITE_IOERR_FSYNC;
    sqlite3_file* real = Of(file)->Real();
    const int code = real->pMethods->xSync(real, flags);
    // The usual layer syncs the directory too at the first sync of a new journal, so its name is on the disk as well.
    if (Tracked* tracked = Of(file)->tracked; tracked && code == SQLITE_OK) {
        // Tracked does not hold its own name, so the entry is found by its address.
        for (auto& [name, entry] : state->files) {
            if (&entry == tracked) {
                tracked->durable = ReadWhole(name);
                break;
            }
        }
        tracked->durableExists = true;
        tracked->ghost.reset();
        tracked->dirtySectors.clear();
    }
    return code;
}

int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset)
{
    if (state->cut)
        return SQLITE_IOERR_READ;
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xRead(real, buffer, size, offset);
}

/// Of the bytes written since the last sync, what reached the disk.
QByteArray Survivor(const Tracked& tracked, const QByteArray& current)
{
    return SurvivingImage(tracked.durable, current, tracked.dirtySectors, false, state->random);
}

// Hands a call to the usual layer, with the member pointer choosing the callback. These calls go
// through after the cut too, so SQLite can still unlock and close its files.
template <auto Member, typename... Arguments>
int PassOn(sqlite3_file* file, Arguments... arguments)
{
    sqlite3_file* real = Of(file)->Real();
    return (real->pMethods->*Member)(real, arguments...);
}

} // namespace

PowerCut::PowerCut(int cutAt, quint32 seed)
{
    Q_ASSERT(!state);
    state = new State;
    state->cutAt = cutAt;
    state->random.seed(seed);
    state->usual = sqlite3_vfs_find(nullptr);
    state->vfs = *state->usual;
    state->vfs.zName = "power-cut";
    state->vfs.szOsFile = static_cast<int>(sizeof(File)) + state->usual->szOsFile;
    state->vfs.xOpen = Open;
    state->vfs.xDelete = Delete;

    sqlite3_io_methods& methods = state->methods;
    // Version 1 has neither shared memory nor memory mapping, so SQLite does not reach the file
    // past these callbacks.
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file* file) { return PassOn<&sqlite3_io_methods::xClose>(file); };
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        return PassOn<&sqlite3_io_methods::xFileSize>(file, size);
    };
    methods.xLock = [](sqlite3_file* file, int level) { return PassOn<&sqlite3_io_methods::xLock>(file, level); };
    methods.xUnlock = [](sqlite3_file* file, int level) { return PassOn<&sqlite3_io_methods::xUnlock>(file, level); };
    methods.xCheckReservedLock = [](sqlite3_file* file, int* reserved) {
        return PassOn<&sqlite3_io_methods::xCheckReservedLock>(file, reserved);
    };
    methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
        return PassOn<&sqlite3_io_methods::xFileControl>(file, operation, argument);
    };
    methods.xSectorSize = [](sqlite3_file* file) { return PassOn<&sqlite3_io_methods::xSectorSize>(file); };
    methods.xDeviceCharacteristics = [](sqlite3_file* file) {
        return PassOn<&sqlite3_io_methods::xDeviceCharacteristics>(file);
    };
    // The 1 makes this the default, so databases opened from now on without naming a VFS go
    // through the layer.
    sqlite3_vfs_register(&state->vfs, 1);
}

PowerCut::~PowerCut()
{
    // Connections opened through the layer must be closed by now, as they use the methods that are
    // freed with the state.
    sqlite3_vfs_unregister(&state->vfs);
    sqlite3_vfs_register(state->usual, 1);
    delete std::exchange(state, nullptr);
}

int PowerCut::Changes() const
{
    return state->changes;
}

bool PowerCut::HasCut() const
{
    return state->cut;
}

void PowerCut::LeaveWhatTheDiskHeld()
{
    for (const auto& [name, tracked] : state->files) {
        const QString path = QString::fromStdString(name);
        // Left unset it means that no file remains, which differs from a file of no bytes. A new
        // journal that was never synced, for example, has an even chance of vanishing, and
        // otherwise keeps what survived of its writes.
        std::optional<QByteArray> image;
        if (QFile::exists(path))
            image = Survivor(tracked, ReadWhole(name));
        // What became of the name since the directory was last synced may not have reached the disk: then it holds
        // the file that it held then, or none.
        if (!tracked.durableExists && state->random.bounded(2) == 0)
            image = tracked.ghost;
        QFile::remove(path);
        if (!image)
            continue;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(*image);
    }
}
