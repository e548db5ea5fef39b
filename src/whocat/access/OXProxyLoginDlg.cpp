/*
 * Starts a proxy session for a chosen user and ends it again, by request or because the grant was
 * taken back. Each change of user goes through SettleOpenEdits first, and is dropped when that
 * fails. The dialog does the login itself in CanClose, so a refused login leaves it open for
 * another choice.
 */
#include "whocat/access/OXProxyLoginDlg.h"

#include "engine/DatabaseSettings.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/access/OXProxyGrantRevokeDlg.h"
#include "whocat/access/OXSharedWhoNamesListBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

WhoCatBitSet ProxyChoices()
{
    // The guest is offered only where the database gives guests some access.
    return CurrentDatabase().Settings().GetGuestAccess() == GuestAccess::None ? UsersBut({GuestUser}) : UsersBut({});
}

/// What was begun as one user must not be stored as another.
bool SettleOpenEdits()
{
    // This check can stop the change, so it comes before the text of the views is committed.
    if (!CheckUnsavedEntryDialogs("changing user"))
        return false;
    for (View* view : Views().All())
        view->CommitEditorText();
    return true;
}

} // namespace

OXProxyLoginDlg::OXProxyLoginDlg(QWidget* parent)
    : OXDialog(help::ProxyLogin, parent, "Proxy Login")
    , m_list(new OXSharedWhoNamesListBox(*this, ProxyChoices()))
{
    QPushButton* grant =
        CreateButton("grant", "&Grant/Revoke proxy rights", this, [this] { OXProxyGrantRevokeDlg(this).Execute(); });
    Body()->addLayout(Column({CreateLabel("&Select user", m_list), m_list, Row({grant, Stretch})}));
}

bool OXProxyLoginDlg::CanClose()
{
    const std::optional<int> user = m_list->ChosenUser();
    // OK without a choice closes the dialog and starts nothing, which is why ToggleProxySession
    // also asks IsProxy.
    if (!user)
        return true;
    OXUsers& users = CurrentDatabase().Users();
    const QString name = users.GetName(*user);
    if (*user == users.CurrentUser())
        return Refuse(m_list, QString("You are already working as %1.").arg(name));
    // This must come before the login, while the current user is still the one who made the edits.
    if (!SettleOpenEdits())
        return false;

    const Result result = users.ProxyLogin(name);
    if (result == Result::AccessDenied)
        return Refuse(m_list, QString("%1 has not granted you proxy rights.").arg(name));
    return Succeeded(result);
}

bool ToggleProxySession(QWidget* parent)
{
    OXUsers& users = CurrentDatabase().Users();
    if (users.IsProxy())
        return AskYesNo("Terminate proxy session?") && SettleOpenEdits() && Succeeded(users.EndProxy());
    return OXProxyLoginDlg(parent).Execute() && users.IsProxy();
}

bool EndRevokedProxy()
{
    // Told once: a user who keeps entry dialogs open ends the session with Proxy, as ever.
    static bool told = false;
    OXUsers& users = CurrentDatabase().Users();
    if (!users.IsProxy() || users.IsProxyGranted()) {
        told = false;
        return false;
    }
    // The first call finds false and goes on; later calls find true and stop here. The mark is
    // cleared above once the session is over or granted again.
    if (std::exchange(told, true))
        return false;
    ShowInformation(
        QString("%1 has taken back your proxy rights, so the proxy session ends.").arg(users.CurrentUserName()));
    return SettleOpenEdits() && Succeeded(users.EndProxy());
}
