// The Detailed List of Expenses: the total of each expense type.
#pragma once

#include "views/totals/TotalsResultDialog.h"

class OXExpenseDetail : public TotalsResultDialog {
    Q_OBJECT

public:
    OXExpenseDetail(QWidget* parent, const TotalsRecord& totals, const KVViewQuery& query);

private:
    QLayout* CreateTypeColumn(int firstType, int endType);
    bool OpenTypeDetail(int expenseType);
};
