// The Total Time & Expenses dialog, in which the user chooses the entries, the days and the hourly rate.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "ui/OXDialog.h"
#include "views/totals/TotalsRecord.h"

class KVComboBox;
class OXDateEdit;
class QCheckBox;
class QRadioButton;

/// Its search begins as a copy of the active view's.
class OXTotalEntries : public OXDialog {
    Q_OBJECT

public:
    explicit OXTotalEntries(QWidget* parent);

protected:
    /// OK shows the totals. The dialog stays open for another round, unless the user chooses Close All there.
    bool CanClose() override;

private:
    QWidget* CreateScopeGroup();
    QLayout* CreateDateRow();
    void SetUpDateEdit(OXDateEdit& edit, PackedDateTime standardDate);
    QLayout* CreateRateRow();

    /// Takes the rate from its field, and returns whether that could be read.
    bool ReadRate();
    TotalsTerms ReadTerms();
    Fallible<OXEntrySet> EntriesInScope(KVTaskFeedbackProtocol& feedback) const;
    /// Limits the query to the entries in scope, and totals them.
    Fallible<TotalsRecord> TotalInto(KVViewQuery& query, const TotalsTerms& terms);

    KVViewQuery m_query;
    qint64 m_hourlyRate = 0;

    QRadioButton* m_selected;
    QCheckBox* m_datedBetween;
    OXDateEdit* m_fromEdit;
    OXDateEdit* m_toEdit;
    KVComboBox* m_rate;
};
