// Chooses the members of a group, or the groups of a name.
#pragma once

#include "whocat/lists/MembershipDialogBase.h"
#include "whocat/lists/OXWhoCatListBox.h"

class MembershipSelectionDialog : public MembershipDialogBase {
public:
    /// `kind` and `isUser` describe the item whose membership it is.
    MembershipSelectionDialog(QWidget* parent, WhoCatKind kind, bool isUser, const WhoCatBitSet& membership);

    WhoCatBitSet Membership() const { return m_list->Selection() | m_unlisted; }

private:
    OXWhoCatListBox* m_list;
    WhoCatBitSet m_unlisted;
};
