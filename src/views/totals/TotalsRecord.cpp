/*
 * Walks the dated entries of a query and adds what each is worth to the sum of its type.
 * ForEachTotalledEntry does the walking, filtering and reading, and hands each entry that counts
 * to a visitor; ComputeTotals is such a visitor with overflow checks. AmountReader stands between
 * them, turning a key into an amount and remembering the series it has read. Failures and
 * cancelling end the walk early and are returned, so no partial record is given out.
 */
#include "views/totals/TotalsRecord.h"

#include "engine/OXEntry.h"
#include "engine/format/Formatting.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"

#include <map>

namespace {

// Ties each type to its member in the record. ComputeTotals also takes its list of types from
// here, so a further type needs an entry here and a case in AmountOf.
const std::map<EntryType, TotalsRecord::Sum TotalsRecord::*> SumsByType = {
    {EntryType::Schedule, &TotalsRecord::schedule},
    {EntryType::Task, &TotalsRecord::tasks},
    {EntryType::PhoneCall, &TotalsRecord::calls},
    {EntryType::Expense, &TotalsRecord::expenses},
};

/// Nothing for an entry that does not count.
std::optional<qint64> AmountOf(const EntryRecord& record, PackedDateTime now)
{
    switch (record.type) {
    case EntryType::Schedule:
        // A schedule entry that runs over several days is left out entirely, from the count as
        // well.
        return record.duration.IsMultiDay() ? std::nullopt : std::optional(record.duration.Minutes());
    case EntryType::Task:
        // Whole minutes are taken entry by entry, so the fractions of several tasks never add up
        // to another minute.
        return record.timing.Elapsed(now) / TenthsPerMinute;
    case EntryType::PhoneCall:
        return record.callMinutes;
    case EntryType::Expense:
        return record.amount;
    default:
        return std::nullopt;
    }
}

/// Reads what the rows of a list add to the totals. A series is read once, however many days it has.
class AmountReader {
public:
    AmountReader(OXDatabase& database, PackedDateTime now)
        : m_entry(database)
        , m_now(now)
    {
    }

    Fallible<std::optional<TotalledEntry>> Read(const OXKey& key);

private:
    OXEntry m_entry;
    PackedDateTime m_now;
    // Keyed by the id that all occurrences share. An empty value records that the series does not
    // count, which saves reading it again.
    std::map<EntryId, std::optional<TotalledEntry>> m_series;
};

Fallible<std::optional<TotalledEntry>> AmountReader::Read(const OXKey& key)
{
    std::optional<TotalledEntry> totalled;
    if (const auto known = m_series.find(key.id); known != m_series.end()) {
        totalled = known->second;
        // The stored copy carries the key of the first occurrence read, so it is replaced with the
        // one asked for.
        if (totalled)
            totalled->key = key;
        return totalled;
    }

    const Result result = m_entry.ReadById(key.id);
    if (result == Result::NotFound) // Another user has just deleted it.
        return totalled;
    KV_TRY(result);

    // An unknown expense type counts as the last one, so that the types add up to the total.
    const int expenseType = std::clamp(m_entry.Record().expenseType, 0, OXExpenseType::Count - 1);
    if (const std::optional<qint64> amount = AmountOf(m_entry.Record(), m_now))
        totalled = {key, *amount, expenseType};
    // Only occurrences are remembered, since other entries are not expected under a second key.
    if (key.occurrence)
        m_series[key.id] = totalled;
    return totalled;
}

bool AllFit(std::initializer_list<qint64> sums)
{
    return std::ranges::all_of(sums, [](qint64 sum) { return std::in_range<qint32>(sum); });
}

} // namespace

Result ForEachTotalledEntry(const KVViewQuery& query, const TotalsTerms& terms, const QList<EntryType>& types,
                            const std::function<void(const TotalledEntry&)>& visit, KVTaskFeedbackProtocol& feedback)
{
    // A reversed range holds no days: nothing is visited, and the totals are zero rather than an
    // error.
    if (DateCompare(terms.fromDate, terms.toDate) > 0)
        return Result::Ok;
    OXEntryCollector collector(CollectorKind::Dated, query);
    collector.SetRange(terms.fromDate, terms.toDate);
    // Must stay a named variable, as it holds what Open returns until the walk is over.
    const auto held = collector.Open();
    KV_TRY(collector.Status());

    feedback.Begin("Adding up the entries...");
    // Ends the progress on every way out below, whether by an error, by cancelling or at the end.
    const auto endFeedback = qScopeGuard([&] { feedback.End(); });
    AmountReader reader(query.Database(), terms.computedOn);
    for (std::optional<OXKey> key = collector.First(); key; key = collector.NextEntry(*key)) {
        // Steps before the type filter, so progress and cancelling also cover the rows that are
        // skipped.
        if (!feedback.Step(collector.IndexOfKey(*key), collector.Count()))
            return Result::Cancelled;
        if (!types.contains(key->type))
            continue;
        const Fallible<std::optional<TotalledEntry>> totalled = reader.Read(*key);
        KV_TRY(totalled.Status());
        if (*totalled)
            visit(**totalled);
    }
    return Result::Ok;
}

Fallible<TotalsRecord> ComputeTotals(const KVViewQuery& query, const TotalsTerms& terms,
                                     KVTaskFeedbackProtocol& feedback)
{
    QList<EntryType> types;
    for (const auto& [type, sum] : SumsByType)
        types << type;

    TotalsRecord totals{.terms = terms};
    bool fits = AllFit({terms.hourlyRate});
    const auto add = [&](const TotalledEntry& entry) {
        TotalsRecord::Sum& sum = totals.*SumsByType.at(entry.key.type);
        // Once false, fits stays false and later entries change nothing. With a sum of 2147483600,
        // an amount of 100 would give 2147483700, above the limit of 2147483647, and is not added.
        fits = fits && AllFit({entry.amount}) && AllFit({sum.amount + entry.amount});
        if (!fits)
            return;
        ++sum.count;
        sum.amount += entry.amount;
        if (entry.key.type == EntryType::Expense)
            totals.expenseByType[entry.expenseType] += entry.amount;
    };
    KV_TRY(ForEachTotalledEntry(query, terms, types, add, feedback));

    // The order matters: the minutes and the rate are known to fit in 32 bits before TimeValue
    // multiplies them, so the product fits in 64.
    fits = fits && AllFit({totals.TotalMinutes()}) && AllFit({totals.TimeValue(), totals.GrandTotal()});
    if (!fits || totals.TimeValue() < 0)
        return Result::Overflow;
    return totals;
}
