/*
 * Gathers the entries behind one total again, adds them up and compares the sum with the total it
 * was given. The list shows the new entries and the figure shows the new sum, so the two agree
 * even when the older total differs.
 */
#include "views/totals/OXEntryDetail.h"

#include "engine/query/KVViewQuery.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "ui/WaitCursor.h"
#include "views/totals/OXEntryDetailLB.h"

#include <QBoxLayout>
#include <QLabel>

namespace help {
constexpr HelpContext EntryDetail{655};
} // namespace help

OXEntryDetail::OXEntryDetail(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query,
                             const Subject& subject)
    : TotalsResultDialog(help::EntryDetail, parent, "Detailed List of Entries", totals, query)
{
    std::vector<TotalledEntry> entries = Gather(subject);
    qint64 sum = 0;
    for (const TotalledEntry& entry : entries)
        sum += entry.amount;
    // A total of 500 against entries that now add up to 450 shows the 450 with an asterisk, and
    // the warning stays visible.
    const bool changed = sum != subject.total;

    QLabel* warning = CreateLabel("*total has changed due to network activity");
    warning->setObjectName("changed");
    QLabel* total = CreateFigure("total", FormatTotalledAmount(subject.type, sum) + (changed ? "*" : ""));

    // The entries are moved into the list here, so the sum has to be taken before.
    Body()->addWidget(Named<OXEntryDetailLB>("entries", query.Database(), std::move(entries)));
    Body()->addLayout(Row({warning, Stretch, Emphasized(CreateLabel("Total:")), Emphasized(total)}));
    if (!changed)
        warning->hide();
}

std::vector<TotalledEntry> OXEntryDetail::Gather(const Subject& subject) const
{
    const WaitCursor wait;
    std::vector<TotalledEntry> entries;
    // An error is reported, and what was collected until then is still returned.
    ReportError(ForEachTotalledEntry(Query(), Totals().terms, {subject.type}, [&](const TotalledEntry& entry) {
        if (!subject.expenseType || entry.expenseType == subject.expenseType)
            entries.push_back(entry);
    }));
    return entries;
}
