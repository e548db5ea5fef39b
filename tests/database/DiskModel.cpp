/*
 * Defines open, write, fsync, rename and their relatives under the C library's own names, so that
 * calls in the process arrive here and go on to the real functions through Real. While state is
 * set, a call that changes a file in the folder takes the lock, asks PowerGoes whether it may
 * happen, and is then recorded: written sectors in a Node, changed names as ordered NameSteps. A
 * successful sync marks those records as confirmed. LeaveWhatTheDiskHeld replays the steps over
 * the names found at the start, works out what survives of each file, and rewrites the folder.
 */
#include "DiskModel.h"

#include "support/TornSectors.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdarg>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What one file (not one name) holds now, and what the disk has confirmed of it.
struct Node {
    // Contents at the last successful sync, or when the model was made. It stays empty for a newer
    // file that was never synced.
    QByteArray durable;
    // Sectors written since that sync. Synced empties the set; closing the file does not.
    std::set<qint64> dirtySectors;
    bool truncated = false;
    /// What it held when it lost its last name, for a name that may come back after the cut.
    std::optional<QByteArray> last;
};

/// A change to the names. A rename is one step: both names change, or neither.
struct NameStep {
    enum class Kind { Link, Unlink, Rename } kind;
    // Filled for a rename alone. A Link or Unlink keeps its one name in `to`, and both
    // SyncDirectory and the replay count on that.
    std::string from;
    std::string to;
    int node = 0;
    bool durable = false;
};

struct OpenFile {
    int node = 0;
    std::string path;
    bool directory = false;
};

struct State {
    std::string root;
    int cutAt = 0;
    int changes = 0;
    bool cut = false;
    QRandomGenerator random;
    // Keyed by device and inode, so a file keeps its node when it is renamed, and hard links to it
    // share one.
    std::map<std::pair<dev_t, ino_t>, int> nodeOf;
    // Index 0 means no file, hence the filler at the front. Nodes are referred to by index because
    // the vector may move them as it grows, and none is removed, so indices kept in steps and in
    // open files stay valid.
    std::vector<Node> nodes{Node{}};
    // The names found when the model was made. They are not updated later; the steps are replayed
    // over a copy of them.
    std::map<std::string, int> durableNames;
    std::vector<NameStep> steps;
    std::map<int, OpenFile> open;
    std::recursive_mutex mutex;
};

State* state = nullptr;
// One flag for each thread, so that the model's own work in one thread does not hide the file
// calls of another.
thread_local bool inside = false;

/// The model's own file operations go straight to the C library.
struct Inside {
    // Guards do not nest: the destructor sets false, not the earlier value, so an inner guard
    // would end the outer one's effect. The wrappers keep to this by testing Active() before they
    // make one.
    Inside() { inside = true; }
    ~Inside() { inside = false; }
};

template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT looks for the name after this module in the search order. An ordinary lookup could
    // find the wrapper defined below, which would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool Active()
{
    return state && !inside;
}

std::string Absolute(int directory, const char* path)
{
    if (!path)
        return {};
    QString whole = QString::fromLocal8Bit(path);
    if (!whole.startsWith('/')) {
        QString base = QDir::currentPath();
        // A relative name counts from the given directory, whose path Linux shows as a link under
        // /proc/self/fd. AT_FDCWD stands for the current directory.
        if (directory != AT_FDCWD)
            base = QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(directory));
        whole = base + '/' + whole;
    }
    return QDir::cleanPath(whole).toStdString();
}

/// The folder itself, and all below it.
bool Tracked(const std::string& path)
{
    // The character after the prefix matters: with the root /tmp/a, the path /tmp/a/x is tracked
    // and /tmp/ab is not.
    return path.compare(0, state->root.size(), state->root) == 0 &&
           (path.size() == state->root.size() || path[state->root.size()] == '/');
}

std::string DirectoryOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

QByteArray ReadWhole(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The node of what the path names now, made anew for a file that the model has not seen; 0 for none.
int NodeAt(const std::string& path)
{
    struct stat status {};
    // lstat does not follow symbolic links, so these get 0, as directories and missing files do.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    const auto key = std::make_pair(status.st_dev, status.st_ino);
    if (const auto found = state->nodeOf.find(key); found != state->nodeOf.end())
        return found->second;
    state->nodes.push_back(Node{});
    return state->nodeOf[key] = int(state->nodes.size() - 1);
}

int NodeOfDescriptor(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    const auto key = std::make_pair(status.st_dev, status.st_ino);
    if (const auto found = state->nodeOf.find(key); found != state->nodeOf.end())
        return found->second;
    state->nodes.push_back(Node{});
    return state->nodeOf[key] = int(state->nodes.size() - 1);
}

/// Before a name goes: what its file holds, in case the name comes back after the cut. A file whose last name goes
/// leaves the table, so that a new file on its number is another one.
void NoteLeaving(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const int node = NodeAt(path);
    state->nodes[node].last = ReadWhole(path);
    // Only the table forgets the file. An open descriptor holds the node's index, so later writes
    // through it still reach the old node.
    if (status.st_nlink <= 1)
        state->nodeOf.erase(std::make_pair(status.st_dev, status.st_ino));
}

/// Counts a change, and says whether the power is gone by now.
bool PowerGoes()
{
    // With cutAt 3, changes 1 and 2 go through and the third sets cut and is refused. Later calls
    // return here without counting, so changes stays at 3. With cutAt 0 the comparison cannot
    // hold, as the count is at least 1 by then. The caller must hold the lock.
    if (state->cut)
        return true;
    state->cut = ++state->changes == state->cutAt;
    return state->cut;
}

void MarkWritten(int descriptor, qint64 offset, qint64 size)
{
    const auto file = state->open.find(descriptor);
    if (file == state->open.end() || size <= 0)
        return;
    Node& node = state->nodes[file->second.node];
    // The last sector is that of the last byte written, not of the one after it. Two bytes at
    // offset SectorSize - 1 mark sectors 0 and 1, while a full sector written at offset 0 marks
    // sector 0 alone.
    for (qint64 sector = offset / SectorSize; sector <= (offset + size - 1) / SectorSize; ++sector)
        node.dirtySectors.insert(sector);
}

void SyncDirectory(const std::string& directory)
{
    for (NameStep& step : state->steps) {
        // Only entries directly in this directory count, not those in folders below it. A rename
        // between two directories is confirmed by a sync of either, since it is kept as a single
        // step.
        if (DirectoryOf(step.to) == directory || (!step.from.empty() && DirectoryOf(step.from) == directory))
            step.durable = true;
    }
}

void Synced(int descriptor)
{
    const auto file = state->open.find(descriptor);
    if (file == state->open.end())
        return;
    if (file->second.directory) {
        SyncDirectory(file->second.path);
        return;
    }
    Node& node = state->nodes[file->second.node];
    // Opening the /proc entry opens the file itself, so this works for a write-only descriptor and
    // for a file that has no name.
    node.durable = ReadWhole("/proc/self/fd/" + std::to_string(descriptor));
    node.dirtySectors.clear();
    node.truncated = false;
}

/// Of the bytes written since the last sync, what reached the disk.
QByteArray Survivor(const Node& node, const QByteArray& current)
{
    return SurvivingImage(node.durable, current, node.dirtySectors, node.truncated, state->random);
}

int Refuse()
{
    errno = EIO;
    return -1;
}

/// After a successful open of a tracked path: a file that came into being is a step of its directory.
int Opened(int descriptor, const std::string& path, bool existed, int flags)
{
    if (descriptor < 0)
        return descriptor;
    struct stat status {};
    ::fstat(descriptor, &status);
    OpenFile file{.path = path, .directory = S_ISDIR(status.st_mode)};
    if (S_ISREG(status.st_mode)) {
        file.node = NodeOfDescriptor(descriptor);
        // O_TMPFILE contains the bit of O_DIRECTORY, so the whole mask must match; otherwise
        // opening a plain directory would pass as well. Such a file has no name yet, and its step
        // comes when it is linked.
        const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
        if (!existed && !unnamed)
            state->steps.push_back({NameStep::Kind::Link, {}, path, file.node});
    }
    state->open[descriptor] = file;
    return descriptor;
}

template <typename Open>
int OpenTracked(int directory, const char* name, int flags, mode_t mode, Open open)
{
    if (!Active())
        return open(mode);
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    const std::string path = Absolute(directory, name);
    if (!Tracked(path))
        return open(mode);
    if (state->cut)
        return Refuse();
    // This must be asked before the real open, which may create the file. O_CREAT on a file that
    // exists is not counted as a change.
    const bool existed = ::access(path.c_str(), F_OK) == 0;
    const bool creates = ((flags & O_CREAT) && !existed) || (flags & O_TMPFILE) == O_TMPFILE;
    if (creates && PowerGoes())
        return Refuse();
    return Opened(open(mode), path, existed, flags);
}

mode_t ModeOf(int flags, va_list arguments)
{
    // The mode is passed only when the flags can create a file, and reading an argument that was
    // not passed is undefined.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

/// A change through a descriptor.
template <typename Change>
auto ChangeDescriptor(int descriptor, Change change) -> decltype(change())
{
    if (!Active())
        return change();
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    if (!state->open.contains(descriptor))
        return change();
    if (PowerGoes())
        return Refuse();
    return change();
}

int Sync(int descriptor, int (*real)(int))
{
    if (!Active())
        return real(descriptor);
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    if (!state->open.contains(descriptor))
        return real(descriptor);
    if (PowerGoes())
        return Refuse();
    // The contents are taken as confirmed only after the real sync succeeds. A failed one leaves
    // the sectors dirty.
    const int result = real(descriptor);
    if (result == 0)
        Synced(descriptor);
    return result;
}

ssize_t Write(int descriptor, qint64 offset, ssize_t (*write)(int, const void*, size_t, off_t), const void* buffer,
              size_t size, bool positioned)
{
    using PlainWrite = ssize_t (*)(int, const void*, size_t);
    // A plain write needs the real write, as pwrite would not move the descriptor's position. The
    // function passed in serves positioned writes only.
    static const auto plain = Real<PlainWrite>("write");
    if (!Active())
        return positioned ? write(descriptor, buffer, size, offset) : plain(descriptor, buffer, size);
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    if (!state->open.contains(descriptor))
        return positioned ? write(descriptor, buffer, size, offset) : plain(descriptor, buffer, size);
    if (PowerGoes())
        return Refuse();
    // The position has to be read before the write moves it on.
    if (!positioned)
        offset = ::lseek(descriptor, 0, SEEK_CUR);
    const ssize_t written = positioned ? write(descriptor, buffer, size, offset) : plain(descriptor, buffer, size);
    // Marks what was really written: a short write marks fewer sectors, and a result of -1 marks
    // none.
    MarkWritten(descriptor, offset, written);
    return written;
}

int Truncate(int descriptor, off_t size, int (*real)(int, off_t))
{
    if (!Active())
        return real(descriptor, size);
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    const auto file = state->open.find(descriptor);
    if (file == state->open.end())
        return real(descriptor, size);
    if (PowerGoes())
        return Refuse();
    // Only the fact is kept here. The new length shows in the file's contents, which Survivor
    // receives along with this flag.
    state->nodes[file->second.node].truncated = true;
    return real(descriptor, size);
}

int RenameTracked(int fromDirectory, const char* from, int toDirectory, const char* to,
                  const std::function<int()>& rename)
{
    if (!Active())
        return rename();
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    const std::string source = Absolute(fromDirectory, from);
    const std::string target = Absolute(toDirectory, to);
    if (!Tracked(source) && !Tracked(target))
        return rename();
    if (PowerGoes())
        return Refuse();
    // Both lookups must come before the rename: afterwards the source name is gone, and the
    // target's old contents can no longer be read by that name.
    const int node = NodeAt(source);
    NoteLeaving(target);
    const int result = rename();
    if (result == 0 && node != 0)
        state->steps.push_back({NameStep::Kind::Rename, source, target, node});
    return result;
}

int LinkTracked(int fromDirectory, const char* from, int toDirectory, const char* to, const std::function<int()>& link)
{
    if (!Active())
        return link();
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    const std::string target = Absolute(toDirectory, to);
    if (!Tracked(target))
        return link();
    if (PowerGoes())
        return Refuse();
    // The source needs no lookup. Once linked, the target has the same inode, so NodeAt(target)
    // finds the source's node, even that of a file opened with O_TMPFILE.
    static_cast<void>(fromDirectory);
    static_cast<void>(from);
    const int result = link();
    if (result == 0)
        state->steps.push_back({NameStep::Kind::Link, {}, target, NodeAt(target)});
    return result;
}

int UnlinkTracked(int directory, const char* name, int flags, const std::function<int()>& unlink)
{
    if (!Active())
        return unlink();
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    const std::string path = Absolute(directory, name);
    // Removing a directory is neither counted nor recorded, since the steps deal with files.
    if (!Tracked(path) || (flags & AT_REMOVEDIR))
        return unlink();
    if (PowerGoes())
        return Refuse();
    NoteLeaving(path);
    const int result = unlink();
    if (result == 0)
        state->steps.push_back({NameStep::Kind::Unlink, {}, path, 0});
    return result;
}

} // namespace

extern "C" {

int open(const char* name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    return OpenTracked(AT_FDCWD, name, flags, mode, [&](mode_t m) { return real(name, flags, m); });
}

int open64(const char* name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    return OpenTracked(AT_FDCWD, name, flags, mode, [&](mode_t m) { return real(name, flags, m); });
}

int openat(int directory, const char* name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    return OpenTracked(directory, name, flags, mode, [&](mode_t m) { return real(directory, name, flags, m); });
}

int openat64(int directory, const char* name, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat64");
    return OpenTracked(directory, name, flags, mode, [&](mode_t m) { return real(directory, name, flags, m); });
}

// With fortified headers, glibc calls this and the next function for an open without a mode, so
// they lead back to the wrappers above.
int __open_2(const char* name, int flags)
{
    return open(name, flags);
}

int __open64_2(const char* name, int flags)
{
    return open64(name, flags);
}

int close(int descriptor)
{
    static const auto real = Real<int (*)(int)>("close");
    if (Active()) {
        const Inside guard;
        const std::lock_guard lock(state->mutex);
        // The entry goes before the real close. Once that returns, another thread may be given the
        // same number, and a late erase would drop the new file's entry.
        state->open.erase(descriptor);
    }
    return real(descriptor);
}

ssize_t write(int descriptor, const void* buffer, size_t size)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return Write(descriptor, 0, real, buffer, size, false);
}

ssize_t pwrite(int descriptor, const void* buffer, size_t size, off_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return Write(descriptor, offset, real, buffer, size, true);
}

ssize_t pwrite64(int descriptor, const void* buffer, size_t size, off_t offset)
{
    return pwrite(descriptor, buffer, size, offset);
}

int ftruncate(int descriptor, off_t size)
{
    static const auto real = Real<int (*)(int, off_t)>("ftruncate64");
    return Truncate(descriptor, size, real);
}

int ftruncate64(int descriptor, off_t size)
{
    return ftruncate(descriptor, size);
}

int fsync(int descriptor)
{
    static const auto real = Real<int (*)(int)>("fsync");
    return Sync(descriptor, real);
}

int fdatasync(int descriptor)
{
    static const auto real = Real<int (*)(int)>("fdatasync");
    return Sync(descriptor, real);
}

int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return RenameTracked(AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return RenameTracked(fromDirectory, from, toDirectory, to,
                         [&] { return real(fromDirectory, from, toDirectory, to); });
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return RenameTracked(fromDirectory, from, toDirectory, to,
                         [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

int link(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    return LinkTracked(AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return LinkTracked(fromDirectory, from, toDirectory, to,
                       [&] { return real(fromDirectory, from, toDirectory, to, flags); });
}

int unlink(const char* name)
{
    static const auto real = Real<int (*)(const char*)>("unlink");
    return UnlinkTracked(AT_FDCWD, name, 0, [&] { return real(name); });
}

int unlinkat(int directory, const char* name, int flags)
{
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return UnlinkTracked(directory, name, flags, [&] { return real(directory, name, flags); });
}

} // extern "C"

DiskModel::DiskModel(const QString& folder, int cutAt, quint32 seed)
{
    // The wrappers share one global state, so only one model may live at a time.
    Q_ASSERT(!state);
    auto* made = new State;
    made->root = QDir::cleanPath(QDir(folder).absolutePath()).toStdString();
    made->cutAt = cutAt;
    made->random.seed(seed);
    {
        // state has to be set before the scan, as NodeAt works on it, and the guard keeps the
        // scan's own file calls from being tracked.
        const Inside guard;
        state = made;
        // What is there already is on the disk.
        for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const std::string path = QDir::cleanPath(file.next()).toStdString();
            const int node = NodeAt(path);
            made->nodes[node].durable = ReadWhole(path);
            made->durableNames[path] = node;
        }
    }
}

DiskModel::~DiskModel()
{
    // No lock is taken here, so other threads must have finished their file calls before the model
    // goes.
    const Inside guard;
    delete std::exchange(state, nullptr);
}

int DiskModel::Changes() const
{
    return state->changes;
}

bool DiskModel::HasCut() const
{
    return state->cut;
}

void DiskModel::LeaveWhatTheDiskHeld()
{
    const Inside guard;
    const std::lock_guard lock(state->mutex);
    // The names as the disk has them: the steps that were synced, and of the others those that happened to reach it.
    std::map<std::string, int> names = state->durableNames;
    for (const NameStep& step : state->steps) {
        // An unconfirmed step is lost with a chance of one half. The draw comes from the seeded
        // generator and is skipped for confirmed steps, so the same steps and seed give the same
        // outcome.
        if (!step.durable && state->random.bounded(2) == 0)
            continue;
        switch (step.kind) {
        case NameStep::Kind::Link:
            names[step.to] = step.node;
            break;
        case NameStep::Kind::Unlink:
            names.erase(step.to);
            break;
        case NameStep::Kind::Rename:
            // A rename carries its node, so it works even if the step that created the source was
            // lost: erasing the missing name does nothing, and the target still gets the file.
            names.erase(step.from);
            names[step.to] = step.node;
            break;
        }
    }
    // What each file holds now, by any name that it still has, or else what it held when it lost the last one.
    std::map<int, QByteArray> current;
    std::set<std::string> present;
    for (QDirIterator file(QString::fromStdString(state->root), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
         file.hasNext();) {
        const std::string path = QDir::cleanPath(file.next()).toStdString();
        present.insert(path);
        // Hard links lead to the same node, and the first name read is enough for all of them.
        if (const int node = NodeAt(path); node != 0)
            current.try_emplace(node, ReadWhole(path));
    }
    std::map<int, QByteArray> images;
    for (const auto& [path, node] : names) {
        // One image for each node, not for each name: Survivor makes random choices, and two links
        // to one file must not end up with different contents. If a rename over an old file was
        // lost, the old node is back under its name but no longer in the folder, so its contents
        // come from `last`.
        if (!images.contains(node)) {
            const Node& file = state->nodes[node];
            const auto now = current.find(node);
            images[node] = Survivor(file, now != current.end() ? now->second : file.last.value_or(file.durable));
        }
    }
    // Removal waits until all images are made, because they are built from the files that are
    // deleted here.
    for (const std::string& path : present)
        QFile::remove(QString::fromStdString(path));
    for (const auto& [path, node] : names) {
        const QString name = QString::fromStdString(path);
        // The folder of a name that comes back may have been removed in the meantime.
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(images[node]);
    }
}
