// The Detailed List of Entries: the entries behind one total.
#pragma once

#include "views/totals/TotalsResultDialog.h"

/// It gathers the entries again, and warns when they no longer add up to the total.
class OXEntryDetail : public TotalsResultDialog {
    Q_OBJECT

public:
    struct Subject {
        EntryType type;
        qint64 total;
        std::optional<int> expenseType = std::nullopt;
    };

    OXEntryDetail(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query, const Subject& subject);

private:
    std::vector<TotalledEntry> Gather(const Subject& subject) const;
};
