// Shows what a collector lists, in a form that a test can compare.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "engine/query/OXEntryCollector.h"
#include "support/TestDatabase.h"

/// The entries' texts in the collector's order; an occurrence has its month and day behind it.
inline std::string Listing(const OXEntryCollector& collector)
{
    QStringList texts;
    for (const OXKey& row : collector.AllRows()) {
        QString text = ReadEntry(collector.Query().Database(), row.id).Record().text;
        if (row.occurrence)
            text += QString("@%1/%2").arg(row.date.Month()).arg(row.date.Day());
        if (collector.GetGrouping() != Grouping::None)
            text.prepend(collector.GroupName(row) + ':');
        texts << text;
    }
    EXPECT_OK(collector.Status());
    return texts.join(' ').toStdString();
}

inline std::string Listing(const KVViewQuery& query, CollectorKind kind = CollectorKind::AllByModification)
{
    return Listing(OXEntryCollector(kind, query));
}
