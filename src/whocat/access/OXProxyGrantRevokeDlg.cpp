/*
 * Hands the current user's own record, with its proxy grants, to the shared steps that load, mark
 * and store a right.
 */
#include "whocat/access/OXProxyGrantRevokeDlg.h"

#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

OXProxyGrantRevokeDlg::OXProxyGrantRevokeDlg(QWidget* parent)
    : UserRightsDialog(help::ProxyGrants, parent, "Grant/Revoke Proxy Rights",
                       "Selected users will be allowed to login as you", UsersBut({GuestUser}))
    , m_user(CurrentDatabase())
{
    // It calls the overrides below, which need m_user, so the base constructor cannot do it.
    ShowRights();
}

Result OXProxyGrantRevokeDlg::SetRights(const WhoCatBitSet&, const WhoCatBitSet& holders)
{
    return m_user.SetProxyGrants(holders);
}
