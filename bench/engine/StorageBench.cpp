// What opening a database and a durable write cost.
#include "engine/OXEntry.h"
#include "engine/maintenance/KVDBRebuilder.h"
#include "engine/sql/SqlConnection.h"
#include "engine/whocat/OXUsers.h"
#include "harness/Bench.h"

namespace {

constexpr int Writes = 101;

/// One row added to one table, with the same durability and on the same disk.
double BareCommit(const QString& directory)
{
    QTemporaryFile file(directory + "/bare");
    Require(file.open(), "making a file");
    SqlConnection sql;
    Require(sql.Open(file.fileName()));
    Require(sql.ExecuteScript("CREATE TABLE bare (value TEXT)"));
    return WallMilliseconds([&] { Require(sql.Execute("INSERT INTO bare VALUES ('Staff meeting')")); }, Writes);
}

/// Closing and opening again, as when the user opens the database from the recent list.
std::function<void()> Reopen(OXDatabase& database)
{
    return [&database, path = database.Path()] {
        database.Close();
        Require(database.Open(path, text::Supervisor));
    };
}

void MeasureStorage()
{
    const auto database = OpenSampleCopy(LargeSample);
    Report("storage.open", CpuMilliseconds(Reopen(*database)), "ms");
    Report("storage.open.wall", WallMilliseconds(Reopen(*database)), "ms");
    Report("storage.open.network.wall", WallMilliseconds(Reopen(*OpenSample(LargeSample, DatabaseKind::Network))),
           "ms");

    const auto addEntry = [&] {
        OXEntry entry(*database);
        entry.InitNew(EntryType::Schedule);
        entry.Record().text = "Staff meeting";
        Require(entry.Write());
    };
    const double write = WallMilliseconds(addEntry, Writes);
    Report("storage.write", write, "ms");
    Report("storage.write.against_bare_commit", write / BareCommit(database->Directory()), "x");

    // An address is kept in more indexes than any other entry, those of the address book's orders: the processor
    // time of its write, which the disk does not blur.
    const auto addAddress = [&] {
        OXEntry entry(*database);
        entry.InitNew(EntryType::Address);
        entry.Record().address.lastName = "Okafor";
        entry.Record().address.company = "Harbour Freight";
        entry.Record().address.work.zip = "97201";
        Require(entry.Write());
    };
    Report("storage.write.address_cpu", CpuMilliseconds(addAddress, Writes), "ms");
}

/// The whole file copied anew, as File > Rebuild does it, from a copy of the sample to its backup; once, for a rebuild
/// of the large sample takes seconds.
void MeasureRebuild()
{
    const QString path = SampleCopyPath(LargeSample);
    const QString backup = path + "-backup";
    Report("rebuild.whole_file",
           WallMilliseconds([&] { Require(KVDBRebuilder().Rebuild(backup, path, QFileInfo(path).absolutePath())); }, 1),
           "ms");
    Require(DatabaseFiles::Remove(backup));
    Require(DatabaseFiles::Remove(path));
}

const Benchmark storage("storage", MeasureStorage);
const Benchmark rebuild("rebuild", MeasureRebuild, MeasureRebuild);

} // namespace
