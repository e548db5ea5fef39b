// Shows what is marked in a dialog's personal and shared lists as one list, from which items can be dropped.
#pragma once

#include "whocat/lists/MembershipDialogBase.h"
#include "whocat/lists/OXWhoCatListBox.h"

class CurrentSelectionDialog : public MembershipDialogBase {
public:
    CurrentSelectionDialog(QWidget* parent, WhoCatFamily family, const WhoCatBitSet& selection, bool readOnly,
                           const OXWhoCatPaint& painter);

    WhoCatBitSet Selection() const { return m_list->Selection(); }

private:
    OXWhoCatListBox* m_list;
};
