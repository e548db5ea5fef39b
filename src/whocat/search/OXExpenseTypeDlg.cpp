/*
 * Hands the query's expense type mask to the choice dialog; box numbers are positions in the
 * database's list of type names.
 */
#include "whocat/search/OXExpenseTypeDlg.h"

#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/tables/NameTable.h"
#include "whocat/WhoCatHelp.h"

OXExpenseTypeDlg::OXExpenseTypeDlg(QWidget* parent, KVViewQuery& query)
    : ChoiceSearchDialog(help::ExpenseTypeSearch, parent, "Search by Expense Type", query.Search().expenseTypes)
{
    AddNamedChoices(query.Database().ExpenseTypes().Names());
}
