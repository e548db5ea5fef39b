/*
 * Edits either the viewers or the modifiers of an entry, with the list limited by a filter for
 * users. The right given to the constructor decides which of the two sets the base class shows and
 * stores.
 */
#include "whocat/assign/RightsAssignmentDialog.h"

#include "engine/record/EntryHeader.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"

#include <QPushButton>

namespace {

WhocatDialog::Lists UserLists(bool readOnly)
{
    return {
        .family = WhoCatFamily::Assignees,
        .personal = false,
        .readOnly = readOnly,
        .filter = [] { return OXWhoCatFilter::Users(CurrentDatabase()); },
    };
}

} // namespace

RightsAssignmentDialog::RightsAssignmentDialog(QWidget* parent, Right right, EntryRights& rights, bool readOnly)
    : WhocatAssignmentDialog(help::RightsAssignment, parent,
                             right == Right::Modify ? "Modify Rights" : "Viewing Rights", UserLists(readOnly),
                             right == Right::Modify ? rights.modifyUsers : rights.viewUsers)
{
    if (right != Right::Modify)
        return;
    // This only adds marks: with 2 marked and viewers 2 and 7, both end up marked. The viewers are
    // read at the click, so `rights` must outlive the dialog.
    const auto includeViewers = [this, &rights] { SetSelection(Selection() | rights.viewUsers); };
    AddSideButton("includeViewers", "Include &Viewers", includeViewers)->setEnabled(!readOnly);
}
