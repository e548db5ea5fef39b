// The base of the small dialogs that mark items in a single list, with All and None beside it.
#pragma once

#include "ui/OXDialog.h"

class OXWCOwnerDrawListBox;

class MembershipDialogBase : public OXDialog {
protected:
    using OXDialog::OXDialog;

    /// Lays the list out under its label, if it has one. With a read-only list, only Cancel and Help work.
    void AddList(const QString& label, OXWCOwnerDrawListBox* list);
};
