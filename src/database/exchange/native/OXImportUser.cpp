/*
 * Offers to add an unknown user, to assign the entries to the current user or to skip them, and
 * translates the checked button into a choice for the caller.
 */
#include "database/exchange/native/OXImportUser.h"

#include "database/exchange/ExchangeHelp.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

OXImportUser::OXImportUser(QWidget* parent, const QString& name, bool mayAdd)
    : OXDialog(help::UnknownUser, parent, "Unknown User Name", QDialogButtonBox::Ok)
    , m_add(Named<QRadioButton>("add", "Add this user to the database"))
    , m_assign(Named<QRadioButton>("assign"))
{
    // A single & in a button's text marks a shortcut, so a user "R&D" is written "R&&D" to appear
    // as "R&D".
    m_assign->setText("Assign this user's entries to " +
                      CurrentDatabase().Users().CurrentUserName().replace(u'&', "&&"));
    QLabel* notice = CreateLabel(QString("The user named '%1' is not a member of this database.").arg(name));
    notice->setObjectName("notice");
    auto* skip = Named<QRadioButton>("skip", "Skip this user's entries.");
    Body()->addLayout(Column({notice, Group("&What do you want to do?", Column({m_add, m_assign, skip}))}));

    // When adding is not allowed, the preselection moves to assigning, so a disabled button is not
    // the one checked.
    m_add->setEnabled(mayAdd);
    (mayAdd ? m_add : m_assign)->setChecked(true);
}

UnknownUserChoice OXImportUser::Choice() const
{
    if (m_add->isChecked())
        return UnknownUserChoice::Add;
    // Skip is what remains when neither other button is checked, which is why its button needs no
    // member.
    return m_assign->isChecked() ? UnknownUserChoice::AssignToCurrentUser : UnknownUserChoice::Skip;
}
