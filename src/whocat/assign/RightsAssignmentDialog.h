// Chooses the users and user groups who may view an entry, or those who may modify it.
#pragma once

#include "whocat/assign/WhocatAssignmentDialog.h"

struct EntryRights;

class RightsAssignmentDialog : public WhocatAssignmentDialog {
public:
    enum class Right { Viewing, Modify };

    RightsAssignmentDialog(QWidget* parent, Right right, EntryRights& rights, bool readOnly);
};
