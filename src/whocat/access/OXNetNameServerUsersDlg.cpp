/*
 * Shows network groups and users in a single list and returns the selected ones as two lists
 * again. Groups fill the first rows, so a row number is also a group's index, and RowOfUser
 * converts a user's index.
 */
#include "whocat/access/OXNetNameServerUsersDlg.h"

#include "ui/Icons.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/lists/OXWCOwnerDrawListBox.h"

namespace {

QString LineText(const NetworkName& entry)
{
    return entry.description.isEmpty() ? entry.name : QString("%1 (%2)").arg(entry.name, entry.description);
}

} // namespace

OXNetNameServerUsersDlg::OXNetNameServerUsersDlg(QWidget* parent, const NetworkNames& names)
    : MembershipDialogBase(help::NetworkUsers, parent, "Network Users")
    , m_names(names)
    , m_list(new OXWCOwnerDrawListBox("list"))
{
    // The groups must be added first: with two of them, rows 0 and 1 are groups and the users
    // start at row 2.
    for (const NetworkName& group : names.groups)
        m_list->AddLine(LineText(group), Icon("whocat/people-group"));
    for (const NetworkName& user : names.users)
        m_list->AddLine(LineText(user));
    connect(m_list, &OXWCOwnerDrawListBox::LineToggled, this, &OXNetNameServerUsersDlg::FollowGroup);
    AddList("&Selected names/groups will become Kelvane Organizer users/groups", m_list);
}

NetworkNames OXNetNameServerUsersDlg::Chosen() const
{
    NetworkNames chosen;
    for (int row = 0; row < m_names.groups.size(); ++row) {
        if (m_list->IsLineSelected(row))
            chosen.groups.append(m_names.groups[row]);
    }
    for (qsizetype index = 0; index < m_names.users.size(); ++index) {
        if (m_list->IsLineSelected(RowOfUser(index)))
            chosen.users.append(m_names.users[index]);
    }
    return chosen;
}

void OXNetNameServerUsersDlg::FollowGroup(int row)
{
    // A user's row leads to no others. For a group, the members found in the list take on its new
    // state, and can still be changed singly afterwards.
    if (row >= m_names.groups.size())
        return;
    for (qsizetype index = 0; index < m_names.users.size(); ++index) {
        if (m_names.groups[row].members.contains(m_names.users[index].name))
            m_list->SetLineSelection(RowOfUser(index), m_list->IsLineSelected(row));
    }
}
