/*
 * Hands the query's call status mask to the choice dialog; box numbers are positions in the
 * database's list of status names.
 */
#include "whocat/search/OXCallStatusDlg.h"

#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/tables/NameTable.h"
#include "whocat/WhoCatHelp.h"

OXCallStatusDlg::OXCallStatusDlg(QWidget* parent, KVViewQuery& query)
    : ChoiceSearchDialog(help::CallStatusSearch, parent, "Search by Call Status", query.Search().callStatuses)
{
    AddNamedChoices(query.Database().CallStatuses().Names());
}
