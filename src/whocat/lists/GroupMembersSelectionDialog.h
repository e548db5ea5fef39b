// Opens on a group's line, to mark the group's members, or the group itself, in the list that it came from.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "whocat/lists/MembershipDialogBase.h"

class OXWhoCatListBox;
class QCheckBox;

class GroupMembersSelectionDialog : public MembershipDialogBase {
public:
    /// Without `keepGroup` the group only stands for its members, and cannot be marked itself.
    GroupMembersSelectionDialog(QWidget* parent, OXWhoCatListBox& origin, const OXWhoCatItem& group, bool keepGroup);

private:
    bool CanClose() override;

    OXWhoCatListBox& m_origin;
    OXWhoCatItem m_group;
    QCheckBox* m_groupBox;
    OXWhoCatListBox* m_members;
};
