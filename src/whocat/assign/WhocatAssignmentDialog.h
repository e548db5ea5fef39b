// Chooses the categories or the assignees of an entry, and is the base of the dialogs for its other sets.
#pragma once

#include "whocat/items/WhocatDialog.h"

class WhocatAssignmentDialog : public WhocatDialog {
public:
    /// OK stores the marked items in `set`, which also keeps those of its members that the lists do not show.
    WhocatAssignmentDialog(HelpContext context, QWidget* parent, const QString& title, Lists lists, WhoCatBitSet& set);

    /// Lets the user add items on the spot; a new one is marked.
    void AllowAdding();
    /// Greys OK while nothing is marked.
    void RequireSelection();
    void DisableShowAssignment();

protected:
    bool CanClose() override;

private:
    void UpdateButtons() override;

    WhoCatBitSet& m_set;
    bool m_requiresSelection = false;
};
