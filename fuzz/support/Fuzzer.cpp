#include "support/Fuzzer.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/sql/SqlConnection.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "os/KVErrorMgr.h"
#include "sample/SilentListener.h"
#include "shell/Shell.h"
#include "ui/KVPreferences.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

/// Where the clock stands for every input, so that a finding can be repeated.
constexpr PackedDateTime FuzzNow{2026, 3, 11, 9 * MinutesPerHour};
constexpr QByteArrayView PartSeparator = "\n--part--\n";
/// The fuzzer's database is thrown away, so it needs no journal on disk and no flush after each write.
constexpr char FastWrites[] = "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;";

/// On the memory file system where there is one: some readers write databases and files for every input.
QString TemporaryBase()
{
    return QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

/// The messages that readers show about damaged files would only slow the run down.
Answer DeclineEverything(const ErrorReport&)
{
    return Answer::Cancel;
}

void WriteSeeds(const QString& directory)
{
    QDir().mkpath(directory);
    int number = 0;
    for (const QByteArray& seed : Seeds()) {
        const QString path = QDir(directory).filePath(QStringLiteral("seed-%1").arg(++number));
        if (WriteFile(path, seed) != Result::Ok) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
            std::exit(EXIT_FAILURE);
        }
    }
    std::printf("%d seeds in %s\n", number, qPrintable(directory));
}

class Environment {
public:
    Environment(int& argc, char** argv)
        : m_home(TemporaryBase() + "/kelvane-fuzz-XXXXXX")
        , m_application(argc, argv)
    {
        qputenv("KELVANE_HOME", m_home.path().toLocal8Bit());
        Clock::Set(FuzzNow);
        // The preferences read their defaults from the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ReloadPreferences();
        KVErrorMgr::Instance().SetPresenter(DeclineEverything);
    }

    QString Path(const QString& name) const { return m_home.filePath(name); }
    Shell& TheShell() { return m_shell; }

private:
    QTemporaryDir m_home;
    QApplication m_application;
    Shell m_shell;
};

Environment* environment = nullptr;

/// A base of FuzzDatabaseObject, so that the listener is made first and destroyed last.
struct WithSilentListener {
    SilentListener listener;
};

class FuzzDatabaseObject : public WithSilentListener, public OXDatabase {
public:
    explicit FuzzDatabaseObject(const QString& path)
        : OXDatabase(listener)
    {
        if (Create(path, DatabaseKind::SingleUser, "Supervisor") != Result::Ok ||
            Open(path, "Supervisor") != Result::Ok)
            FuzzFailure("the fuzzer's database cannot be made");
        if (Sql().ExecuteScript(FastWrites) != Result::Ok)
            FuzzFailure("the fuzzer's database cannot be set up");
        for (const char* name : {"Ann Lee", "Bo Roe", "Kay Fox"})
            AddAddress(QString::fromLatin1(name));
    }

private:
    void AddAddress(const QString& name)
    {
        OXEntry entry(*this);
        entry.InitNew(EntryType::Address);
        entry.Record().address.firstName = name.section(' ', 0, 0);
        entry.Record().address.lastName = name.section(' ', 1);
        if (entry.Write() != Result::Ok)
            FuzzFailure("an address of the fuzzer's database cannot be written");
    }
};

} // namespace

void FuzzFailure(const char* what)
{
    std::fprintf(stderr, "Fuzzer finding: %s\n", what);
    std::abort();
}

QString FuzzPath(const QString& name)
{
    return environment->Path(name);
}

OXDatabase& FuzzDatabase()
{
    // The readers add entries, and a database that grew over a long run would slow every input down.
    constexpr int UsesOfOneDatabase = 500;
    static std::unique_ptr<FuzzDatabaseObject> database;
    static int uses = 0;
    static int made = 0;
    if (!database || ++uses % UsesOfOneDatabase == 0) {
        database.reset();
        for (const QString& file : QDir(FuzzPath({})).entryList({QStringLiteral("fuzz-*")}))
            QFile::remove(FuzzPath(file));
        database = std::make_unique<FuzzDatabaseObject>(FuzzPath(QStringLiteral("fuzz-%1").arg(++made)));
    }
    environment->TheShell().SetDatabase(database.get());
    return *database;
}

QByteArrayList SplitParts(const QByteArray& input, int count)
{
    QByteArrayList parts;
    qsizetype from = 0;
    while (parts.size() < count - 1) {
        const qsizetype separator = input.indexOf(PartSeparator, from);
        if (separator < 0)
            break;
        parts << input.sliced(from, separator - from);
        from = separator + PartSeparator.size();
    }
    parts << input.sliced(std::min(from, input.size()));
    while (parts.size() < count)
        parts << QByteArray();
    return parts;
}

QByteArray JoinParts(const QByteArrayList& parts)
{
    return parts.join(PartSeparator);
}

namespace {

/// The engine ends the process without returning, so the environment is never destroyed, but its files go.
void RemoveHome()
{
    QDir(FuzzPath({})).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Clock::ReadZoneFileOnce();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    environment = new Environment(*argc, *argv);
    std::atexit(RemoveHome);
    // scripts/fuzz asks for the seeds in this way before the first run.
    if (const QByteArray seeds = qgetenv("KELVANE_FUZZ_SEEDS"); !seeds.isEmpty()) {
        WriteSeeds(QString::fromLocal8Bit(seeds));
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzOne(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
