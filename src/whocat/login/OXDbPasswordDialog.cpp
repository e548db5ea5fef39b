/*
 * Puts a request with the database's name above the password edit of the base dialog, and lets the
 * dialog close when the database accepts what was typed.
 */
#include "whocat/login/OXDbPasswordDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace help {
constexpr HelpContext DatabasePassword{548};
}

namespace {

constexpr int ShownNameLength = 10;

QString ShownName(const QString& name)
{
    // Up to ten characters are shown whole: "SALES" gives "Sales", and the eleven of "ADDRESSBOOK"
    // give "Addressboo...".
    const QString shown = name.left(1).toUpper() + name.mid(1, ShownNameLength - 1).toLower();
    return name.size() > ShownNameLength ? shown + "..." : shown;
}

} // namespace

OXDbPasswordDialog::OXDbPasswordDialog(QWidget* parent, OXDatabase& database)
    : LoginDialog(help::DatabasePassword, parent, "Database Password")
    , m_database(database)
{
    const QString request =
        "Database %1 is password protected.\n\nTo access database %1 please enter the password now:";
    Body()->addWidget(CreateWrappedLabel(request.arg(ShownName(database.Name()))));
    Body()->addWidget(Password());
    Body()->addStretch();
}

bool OXDbPasswordDialog::CanClose()
{
    // The text is lowered before the check, so capitals make no difference here.
    return m_database.Users().CheckDatabasePassword(Password()->text().toLower()) == Result::Ok || RefusePassword();
}
