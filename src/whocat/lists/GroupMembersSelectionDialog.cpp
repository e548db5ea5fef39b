/*
 * Copies the part of a list's marks that concerns one group into a smaller list, and merges it
 * back when the dialog closes with OK. The origin list is held by reference, so it must outlive
 * the dialog.
 */
#include "whocat/lists/GroupMembersSelectionDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/lists/OXWhoCatListBox.h"

#include <QBoxLayout>
#include <QCheckBox>

GroupMembersSelectionDialog::GroupMembersSelectionDialog(QWidget* parent, OXWhoCatListBox& origin,
                                                         const OXWhoCatItem& group, bool keepGroup)
    : MembershipDialogBase(help::GroupMembers, parent, "Select Group and/or Members")
    , m_origin(origin)
    , m_group(group)
    , m_groupBox(Named<QCheckBox>("group"))
    , m_members(new OXWhoCatListBox("list", origin.Painter()))
{
    const KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    // A single & would be taken as the mark of a shortcut key.
    m_groupBox->setText(whoCat.GetName(group).replace("&", "&&"));
    m_groupBox->setChecked(keepGroup && group.IsIn(origin.Selection()));
    m_groupBox->setEnabled(!origin.IsReadOnly());
    Body()->addWidget(m_groupBox);
    if (!keepGroup) {
        m_groupBox->hide();
        setWindowTitle("Select from members of " + whoCat.GetName(group));
    }

    m_members->SetReadOnly(origin.IsReadOnly());
    // Members without a line in the origin are left out, since a mark on them could not be shown
    // there.
    m_members->Fill(whoCat.ItemsOf(group.kind.family, whoCat.GetMembership(group) & origin.Offered()));
    m_members->SetSelection(origin.Selection());
    AddList("&Group Members", m_members);
}

bool GroupMembersSelectionDialog::CanClose()
{
    // Marks outside this list survive: with 1, 2 and 5 marked in the origin, members 2 and 3
    // offered and 3 marked here, the result is 1, 3 and 5.
    WhoCatBitSet selection = m_origin.Selection().Without(m_members->Offered()) | m_members->Selection();
    selection.Set(m_group.kind.part, m_group.slot, m_groupBox->isChecked());
    m_origin.SetSelection(selection);
    return true;
}
