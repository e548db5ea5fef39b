/*
 * Picks the dialog for one set of an entry and runs it on that set directly. Categories and
 * assignees share one dialog class and go through Run, which adapts it to the mode; recipients and
 * rights have classes of their own and are told only whether they are read-only.
 */
#include "whocat/assign/OpenAssignmentDialog.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntryHeader.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/assign/MailToAssignmentDialog.h"
#include "whocat/assign/RightsAssignmentDialog.h"

namespace {

// Where there is no shared list, WhocatDialog shows the personal one even if `personal` is false
// here.
WhocatDialog::Lists ListsFor(WhoCatFamily family, const EntryHeader& entry, AssignmentMode mode)
{
    // An entry's personal items are its owner's, which nobody else sees.
    return {.family = family,
            .personal = entry.rights.owner == CurrentDatabase().CurrentUser(),
            .readOnly = mode == AssignmentMode::ReadOnly};
}

bool Run(WhocatAssignmentDialog& dialog, AssignmentMode mode)
{
    // In a read-only dialog the Add button is there but greyed.
    dialog.AllowAdding();
    // In these modes the marks are a choice to add or remove, not the assignment of one entry.
    if (mode == AssignmentMode::SeveralEntries || mode == AssignmentMode::Removal)
        dialog.DisableShowAssignment();
    return dialog.Execute();
}

bool AssignCategories(QWidget* parent, EntryHeader& entry, AssignmentMode mode)
{
    const QString title = mode == AssignmentMode::Removal ? "Remove Categories" : "Category Assignment";
    WhocatAssignmentDialog dialog(help::CategoryAssignment, parent, title,
                                  ListsFor(WhoCatFamily::Categories, entry, mode), entry.categories);
    return Run(dialog, mode);
}

bool AssignAssignees(QWidget* parent, EntryHeader& entry, AssignmentMode mode)
{
    WhocatDialog::Lists lists = ListsFor(WhoCatFamily::Assignees, entry, mode);
    // The filter is a function because the dialog asks for it again whenever it refills its lists,
    // as after an item is added.
    if (entry.type == EntryType::Schedule)
        lists.filter = [] { return OXWhoCatFilter::SchedAssignment(CurrentDatabase()); };
    const QString title = mode == AssignmentMode::Removal ? "Remove Assignees" : "Assign To";
    WhocatAssignmentDialog dialog(help::AssignTo, parent, title, std::move(lists), entry.assignees);
    // An entry cannot be left without assignees here: with nothing marked, OK is grey from the
    // start. This holds for removal too, where an empty choice would do nothing.
    dialog.RequireSelection();
    return Run(dialog, mode);
}

} // namespace

bool OpenAssignmentDialog(QWidget* parent, AssignmentField field, EntryHeader& entry, AssignmentMode mode)
{
    using Right = RightsAssignmentDialog::Right;
    const bool readOnly = mode == AssignmentMode::ReadOnly;
    switch (field) {
    case AssignmentField::Categories:
        return AssignCategories(parent, entry, mode);
    case AssignmentField::Assignees:
        return AssignAssignees(parent, entry, mode);
    case AssignmentField::MailTo:
        return MailToAssignmentDialog(parent, entry, readOnly).Execute();
    case AssignmentField::ViewingRights:
        return RightsAssignmentDialog(parent, Right::Viewing, entry.rights, readOnly).Execute();
    case AssignmentField::ModifyRights:
        return RightsAssignmentDialog(parent, Right::Modify, entry.rights, readOnly).Execute();
    }
    // Reached only with a value that is none of the enumerators, as each case returns.
    return false;
}
