// The totals of time and expenses over a run of days, and how they are added up.
#pragma once

#include "engine/query/OXKey.h"
#include "engine/tables/NameTable.h"
#include "os/KVTaskFeedbackProtocol.h"
#include "os/Result.h"

#include <functional>

class KVViewQuery;

/// What is to be totalled.
struct TotalsTerms {
    /// Both days count in full.
    PackedDateTime fromDate = PackedDateTime::Earliest();
    PackedDateTime toDate = PackedDateTime::Latest();
    /// Running task timers are read at this moment.
    PackedDateTime computedOn = {};
    qint64 hourlyRate = 0; ///< 0 for none.
};

/// Amounts are minutes, or hundredths for money.
struct TotalsRecord {
    struct Sum {
        qint64 count = 0;
        qint64 amount = 0;
    };

    TotalsTerms terms;
    Sum schedule;
    Sum tasks;
    Sum calls;
    Sum expenses;
    std::array<qint64, OXExpenseType::Count> expenseByType = {};

    qint64 TotalMinutes() const { return schedule.amount + tasks.amount + calls.amount; }
    qint64 TimeValue() const { return TotalMinutes() * terms.hourlyRate / MinutesPerHour; }
    qint64 GrandTotal() const { return TimeValue() + expenses.amount; }
};

/// One entry, or one occurrence of a series, with what it adds to its sum.
struct TotalledEntry {
    OXKey key;
    qint64 amount = 0;
    int expenseType = 0; ///< Always an index of TotalsRecord::expenseByType.
};

/// Visits, in the order of their dates, the query's entries of these types that count under the terms.
Result ForEachTotalledEntry(const KVViewQuery& query, const TotalsTerms& terms, const QList<EntryType>& types,
                            const std::function<void(const TotalledEntry&)>& visit,
                            KVTaskFeedbackProtocol& feedback = NoFeedback());

/// Gives Result::Overflow when a sum does not fit in 32 bits, or when time is valued at a negative rate.
Fallible<TotalsRecord> ComputeTotals(const KVViewQuery& query, const TotalsTerms& terms,
                                     KVTaskFeedbackProtocol& feedback = NoFeedback());
