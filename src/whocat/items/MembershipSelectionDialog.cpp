/*
 * Marks the present members or groups among the items that may be chosen for this kind.
 */
#include "whocat/items/MembershipSelectionDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"

MembershipSelectionDialog::MembershipSelectionDialog(QWidget* parent, WhoCatKind kind, bool isUser,
                                                     const WhoCatBitSet& membership)
    : MembershipDialogBase(help::Membership, parent, "Membership")
    , m_list(new OXWhoCatListBox("list"))
{
    const KVWhoCatMgr& whoCat = CurrentDatabase().WhoCat();
    m_list->Fill(whoCat.ItemsOf(kind.family, whoCat.MembershipChoices(kind, isUser)));
    m_list->SetSelection(membership);
    // With 2 and 8 as membership and only 2 and 3 offered, 8 is kept here, and Membership() adds
    // it again so that OK does not drop it.
    m_unlisted = membership.Without(m_list->Offered());
    AddList(kind.IsGroup() ? "&Group Members" : "&Groups", m_list);
}
