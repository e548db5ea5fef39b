/*
 * Takes a deletion from the request to the open views. It locks the tables, checks what stands in
 * the way, refuses or asks, and then deletes directly or through the dialog that looks for an
 * heir. Afterwards the item is taken out of the views' searches if it is really gone.
 */
#include "whocat/setup/DeleteWhoCatItem.h"

#include "engine/OXDatabase.h"
#include "engine/query/KVViewQuery.h"
#include "engine/query/MemberCriteria.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "whocat/WhoCatTexts.h"
#include "whocat/setup/KVDeleteSharedWCItem.h"

namespace {

/// Empty when the item can be deleted. What uses a shared item is settled as part of its deletion.
QString RefusalFor(const OXWhoCatItem& item, DeletionObstacles obstacles)
{
    if (obstacles & DeletionObstacle::NoRight)
        return text::NoRightToModifyItem;
    if (obstacles & DeletionObstacle::Protected)
        return "This item can't be deleted.";
    // Usage blocks personal items alone; a shared item passes here and goes on to the dialog that
    // can transfer its entries.
    if (!obstacles || !item.kind.IsPersonal())
        return {};
    // When a personal item has entries and is also in a default assignment, the message about the
    // assignment is the one shown.
    if (!obstacles.testFlag(DeletionObstacle::InDefaultAssignment))
        return "Can't delete item that has one or more entries assigned to it.";
    return CurrentDatabase().IsNetwork() ? "Can't delete item that is part of any user's Default Assignment."
                                         : "Can't delete item that is part of your Default Assignment.";
}

Result AskAndDelete(QWidget* parent, const OXWhoCatItem& item)
{
    KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    // Held in a local up to the return, so that it covers the check, the question and the deletion
    // together.
    const Fallible<HeldLock> reservation = whoCat.LockWhoCatTables(item.kind.family);
    KV_TRY(reservation.Status());
    const Fallible<DeletionObstacles> obstacles = whoCat.CheckItemDeletable(item);
    KV_TRY(obstacles.Status());
    if (obstacles->testFlag(DeletionObstacle::NotInUse))
        return Result::Cancelled;
    if (const QString refusal = RefusalFor(item, *obstacles); !refusal.isEmpty()) {
        ShowWarning(refusal);
        return Result::Cancelled;
    }
    if (!AskYesNo(QString("Delete %1?").arg(whoCat.GetName(item))))
        return Result::Cancelled;
    // An unused item that is no user needs no heir. Users get the dialog even without obstacles,
    // since they also have rights and responsibilities to pass on.
    if (!*obstacles && !whoCat.IsUser(item))
        return whoCat.DeleteItem(item);
    return KVDeleteSharedWCItem(parent, item).Execute() ? Result::Ok : Result::Cancelled;
}

/// The next item that is added takes the same slot, and would be searched for in its place.
void DropFromOpenSearches(const OXWhoCatItem& item)
{
    for (View* view : Views().All()) {
        if (ForgetItem(view->Query().Search(), item))
            view->ShowSearchResult();
    }
    UpdateSearchCommands();
}

} // namespace

void DeleteWhoCatItem(QWidget* parent, const OXWhoCatItem& item)
{
    ReportError(AskAndDelete(parent, item));
    // The table is asked, not the result: the dialog also closes as accepted when the user gives
    // up waiting for exclusive access, and then the item still exists.
    if (!CurrentDatabase().WhoCat().Table(item.kind).Has(item.slot))
        DropFromOpenSearches(item);
}
