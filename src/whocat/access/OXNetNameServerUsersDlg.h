// Chooses the network's names and groups that are to become users and user groups of the database.
#pragma once

#include "drivers/NameService.h"
#include "whocat/lists/MembershipDialogBase.h"

class OXNetNameServerUsersDlg : public MembershipDialogBase {
public:
    /// The names must outlive the dialog.
    OXNetNameServerUsersDlg(QWidget* parent, const NetworkNames& names);

    NetworkNames Chosen() const;

private:
    void FollowGroup(int row);
    int RowOfUser(qsizetype index) const { return static_cast<int>(m_names.groups.size() + index); }

    const NetworkNames& m_names;
    OXWCOwnerDrawListBox* m_list;
};
