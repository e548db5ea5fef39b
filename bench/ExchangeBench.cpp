// How many records a second go out to a file and come in from it.
#include "database/exchange/text/KVDBAsciiImport.h"
#include "database/exchange/text/WriteEntryAsText.h"
#include "engine/exchange/KVDBNativeExport.h"
#include "engine/exchange/KVImportEngine.h"
#include "engine/query/KVViewQuery.h"
#include "harness/Bench.h"
#include "os/Files.h"

#include <QSaveFile>

namespace {

constexpr double MillisecondsPerSecond = 1000;
constexpr double MicrosecondsPerMillisecond = 1000;

// Answers the import's questions in code, so that no dialog holds up the measurement.
struct NoQuestions : OXImportUIFunctor {
    ReconcileAnswer Reconcile(const OXEntry&, const OXEntry&, const QStringList&) override
    {
        return ReconcileAnswer::Cancel;
    }
    UnknownUserChoice AskUnknownUser(const QString&, bool) override { return UnknownUserChoice::AssignToCurrentUser; }
};

// A query that fails gives an empty set, not an error.
OXEntrySet AllIds(OXDatabase& database)
{
    KVViewQuery query(database);
    query.SelectAll();
    return query.CollectSearchIds().ValueOr({});
}

/// Processor time beside the rate, since it depends less on what else the machine is doing.
void ReportRate(const QString& name, int records, const std::function<void()>& work)
{
    double cpuMilliseconds = 0;
    // The processor time is taken inside the wall time, so that a single run of the work gives
    // both figures. An import changes its target, so a second run would not do the same work.
    const double wallMilliseconds = WallMilliseconds([&] { cpuMilliseconds = CpuMilliseconds(work, 1); }, 1);
    Report(name, records * MillisecondsPerSecond / wallMilliseconds, "records/s");
    Report(name + "_cpu", cpuMilliseconds * MicrosecondsPerMillisecond / records, "us/record");
}

void MeasureExchange()
{
    const auto source = OpenSample(LargeSample);
    const OXEntrySet ids = AllIds(*source);
    // Every export writes this one file and every import reads it, so each import must directly
    // follow the export in its own format.
    const QString path = source->Directory() + "/exchange";
    const auto measureExport = [&](const QString& name, const std::function<Result(QFileDevice&)>& write) {
        ReportRate(name, ids.Count(), [&] {
            // QSaveFile puts the new content in place only on commit, so the commit belongs to the
            // work and to its time. Without it the next import would find the old file or none.
            QSaveFile file(path);
            Require(file.open(QIODevice::WriteOnly), "opening the file");
            Require(write(file));
            Require(CommitFile(file));
        });
    };
    const auto measureImport = [&](const QString& name, const std::function<Result(OXDatabase&, QByteArray)>& read) {
        // Each import gets a fresh copy of the small sample, made before the clock starts. Reading
        // the file, in contrast, is part of the time.
        const auto target = OpenSampleCopy(SmallSample);
        ReportRate(name, ids.Count(), [&] { Require(read(*target, ReadFile(path).ValueOr({}))); });
        // At least, not exactly, because the target also holds the small sample's own entries.
        Require(AllIds(*target).Count() >= ids.Count(), "importing every record");
    };

    measureExport("exchange.text_export", [&](QFileDevice& file) {
        return WriteEntryAsText(*source, ids, DefaultFieldOrders(), file, NoFeedback()).Status();
    });
    // The same field orders as in the text export, so that each column is read back into the field
    // it came from.
    measureImport("exchange.text_import", [](OXDatabase& target, const QByteArray& file) {
        KVDBAsciiImport importer(target, {std::nullopt, DefaultFieldOrders()});
        return importer.Import({DecodeTextFile(file), Delimiter::CommaAndQuotes}, NoFeedback());
    });
    measureExport("exchange.native_export", [&](QFileDevice& file) {
        return KVDBNativeExport(*source, file).WriteEntries(ids, ExportedNames::All, NoFeedback()).Status();
    });
    measureImport("exchange.native_import", [](OXDatabase& target, const QByteArray& file) {
        NoQuestions questions;
        return KVImportEngine(target, questions).Import(file, NoFeedback());
    });
}

const Benchmark exchange("exchange", MeasureExchange);

} // namespace
