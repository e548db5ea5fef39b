/*
 * Opens the add-or-modify form on the record read for an existing item, choosing help page and
 * title by whether it is a category, and writes the edited record back to that same item.
 */
#include "whocat/items/WhocatModifyDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"

WhocatModifyDialog::WhocatModifyDialog(QWidget* parent, const OXWhoCatItem& item)
    : WhocatAddModDialog(item.kind.IsCategory() ? help::ModifyCategory : help::ModifyAssignee, parent,
                         item.kind.IsCategory() ? "Modify Category" : "Modify",
                         CurrentDatabase().WhoCat().ReadItem(item), item)
    , m_item(item)
{
}

Fallible<OXWhoCatItem> WhocatModifyDialog::ApplyItem(const WhoCatEditRecord& record)
{
    KV_TRY(CurrentDatabase().WhoCat().ModifyItem(m_item, record));
    return m_item;
}
