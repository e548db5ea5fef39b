// How long the searches take that look through the whole database.
#include "engine/entry/OXTextIndex.h"
#include "engine/query/KVViewQuery.h"
#include "harness/Bench.h"

namespace {

// Answers false whenever it is asked to stop, so that the clock covers an uninterrupted build.
struct PatientCaller : KVTextIndexerFunctor {
    bool ShouldStop() override { return false; }
    void ReportState(State) override {}
};

double WordSearch(const OXTextIndex& index, const QString& words)
{
    OXKeyPhrase phrase;
    Require(phrase.SetText(words, false), "setting the words");
    // ValueOr turns a failed search into an empty result, so an error and a search without hits
    // both end the benchmark instead of giving a fast figure.
    return CpuMilliseconds([&] { Require(!index.Search(phrase, NoFeedback()).ValueOr({}).IsEmpty(), "searching"); });
}

void ReportWordSearches(const QString& name, const OXTextIndex& index)
{
    Report(name + ".common", WordSearch(index, "meet"), "ms");
    Report(name + ".rare", WordSearch(index, "okafor lease"), "ms");
}

void MeasureSearches()
{
    const auto database = OpenSampleCopy(LargeSample);
    OXTextIndex index(*database);
    ReportWordSearches("search.words", index);

    PatientCaller caller;
    // Timed once, since a second run would start from the index that the first one built. The same
    // words are searched before and after it for comparison.
    Report("search.build_index", CpuMilliseconds([&] { Require(index.Build(caller)); }, 1), "ms");
    ReportWordSearches("search.indexed", index);

    KVViewQuery query(*database);
    query.Search().custom.city = "Denver";
    Report("search.custom", CpuMilliseconds([&] { Require(query.Run()); }, 1), "ms");
}

const Benchmark searches("searches", MeasureSearches, MeasureSearches);

} // namespace
