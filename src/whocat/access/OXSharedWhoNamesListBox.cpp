/*
 * Lists the given users by name and gives the chosen one back as a slot number. UsersBut builds
 * the sets of users that the dialogs pass in.
 */
#include "whocat/access/OXSharedWhoNamesListBox.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "shell/Shell.h"

#include <QDialog>

OXSharedWhoNamesListBox::OXSharedWhoNamesListBox(QDialog& dialog, const WhoCatBitSet& users, std::optional<int> chosen)
{
    setObjectName("list");
    for (const OXWhoCatItem& user : CurrentDatabase().WhoCat().ItemsOf(WhoCatFamily::Assignees, users)) {
        auto* line = new QListWidgetItem(CurrentDatabase().WhoCat().GetName(user), this);
        // ChosenUser reads the slot back from here, as the row number says nothing about it.
        line->setData(Qt::UserRole, user.slot);
        // An empty `chosen` equals no slot, so no line is made current then.
        if (user.slot == chosen)
            setCurrentItem(line);
    }
    connect(this, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
}

std::optional<int> OXSharedWhoNamesListBox::ChosenUser() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen.first()->data(Qt::UserRole).toInt());
}

WhoCatBitSet UsersBut(std::initializer_list<int> excluded)
{
    // The users are read after the refresh; if it fails, the error is reported and the set is
    // still built.
    ReportError(CurrentDatabase().WhoCat().Refresh());
    WhoCatBitSet users = CurrentDatabase().Users().AllUsers();
    for (const int user : excluded)
        users.SetUser(user, false);
    return users;
}
