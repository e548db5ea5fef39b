// What opening a database and a durable write cost.
#include "engine/OXEntry.h"
#include "engine/sql/SqlConnection.h"
#include "engine/users/OXUsers.h"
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

void MeasureStorage()
{
    const auto database = OpenSampleCopy(LargeSample);
    const QString path = database->Path();
    const auto reopen = [&] {
        database->Close();
        Require(database->Open(path, text::Supervisor));
    };
    Report("storage.open", CpuMilliseconds(reopen), "ms");

    const auto addEntry = [&] {
        OXEntry entry(*database);
        entry.InitNew(EntryType::Schedule);
        entry.Record().text = "Staff meeting";
        Require(entry.Write());
    };
    const double write = WallMilliseconds(addEntry, Writes);
    Report("storage.write", write, "ms");
    Report("storage.write.against_bare_commit", write / BareCommit(database->Directory()), "x");
}

const Benchmark storage("storage", MeasureStorage);

} // namespace
