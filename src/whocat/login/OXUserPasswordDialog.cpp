#include "whocat/login/OXUserPasswordDialog.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "ui/Controls.h"
#include "whocat/login/FirstPasswordDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace help {
constexpr HelpContext DatabaseLogin{512};
}

namespace {

constexpr char PublicUser[] = "Public";
constexpr int MaxNameLength = 20;
constexpr int MaxListLines = 15;
constexpr int NameColumns = 22;

} // namespace

OXUserPasswordDialog::OXUserPasswordDialog(QWidget* parent, OXDatabase& database, const QString& proposedUser)
    : LoginDialog(help::DatabaseLogin, parent, "Database Login")
    , m_database(database)
    , m_userName(Named<QComboBox>("userName"))
    , m_passwordLabel(CreateLabel("&Password", Password()))
{
    m_userName->setEditable(true);
    m_userName->setInsertPolicy(QComboBox::NoInsert);
    m_userName->setCompleter(nullptr);
    m_userName->setMaxVisibleItems(MaxListLines);
    m_userName->setMinimumContentsLength(NameColumns);
    m_userName->lineEdit()->setMaxLength(MaxNameLength);
    FillUsers(proposedUser);

    QLabel* userLabel = CreateLabel("&User Name", m_userName);
    // The fields stand in the middle of the tall room beside the logo, not at its top with a gap below.
    Body()->addLayout(Column({CreateHeading("Database " + database.Name()), Stretch, userLabel, m_userName,
                              m_passwordLabel, Password(), Stretch}));
    const QString firstUser = m_userName->itemText(0);
    if (m_userName->count() == 1 && (firstUser == text::Guest || firstUser == PublicUser)) {
        userLabel->hide();
        m_userName->hide();
        m_passwordLabel->setText("User Password");
    }

    // The focus moves on only for a name that is chosen: one that is being typed may grow into another.
    connect(m_userName, &QComboBox::editTextChanged, this, &OXUserPasswordDialog::CheckUserName);
    connect(m_userName, &QComboBox::activated, this, &OXUserPasswordDialog::FocusPassword);
    // The check leaves the field alone for a name that cannot log in, such as the guest of a database that admits
    // no guests: no password would let that one in, so the field starts out of use.
    m_passwordLabel->setEnabled(false);
    Password()->setEnabled(false);
    CheckUserName();
    FocusPassword();
}

void OXUserPasswordDialog::FillUsers(const QString& proposedUser)
{
    const OXUsers& users = m_database.Users();
    for (const int user : users.ListUsers())
        m_userName->addItem(users.GetName(user));

    for (const QString& name : QStringList{proposedUser, text::Guest, text::Supervisor}) {
        if (const int index = m_userName->findText(name, Qt::MatchFixedString); index >= 0) {
            m_userName->setCurrentIndex(index);
            return;
        }
    }
    m_userName->setEditText(PublicUser);
}

void OXUserPasswordDialog::CheckUserName()
{
    const Fallible<int> user = m_database.Users().FindUser(m_userName->currentText());
    if (!user)
        return;
    const bool needed = m_database.Users().HasPassword(*user);
    m_passwordLabel->setEnabled(needed);
    Password()->setEnabled(needed);
}

void OXUserPasswordDialog::FocusPassword()
{
    if (Password()->isEnabled())
        Password()->setFocus();
}

std::optional<QString> OXUserPasswordDialog::AskFirstPassword(const QString& name, bool needed)
{
    const Fallible<int> user = m_database.Users().FindUser(name);
    if (!user || (!needed && !m_database.Users().NeedsFirstPassword(*user)))
        return QString();
    FirstPasswordDialog dialog(this, m_database.Name(), m_database.Users().GetName(*user));
    if (!dialog.Execute())
        return std::nullopt;
    return dialog.Password();
}

bool OXUserPasswordDialog::CanClose()
{
    const QString name = m_userName->currentText();
    // Before anything else: the login stays open until the supervisor has chosen a password, or another user.
    std::optional<QString> firstPassword = AskFirstPassword(name, false);
    if (!firstPassword)
        return false;
    Result result = m_database.Users().Login(name, Password()->text(), *firstPassword);
    // A manager whose stored password is only blanks, as an older release kept it, has none: they choose one now.
    if (result == Result::PasswordNeeded && firstPassword->isEmpty()) {
        firstPassword = AskFirstPassword(name, true);
        if (!firstPassword)
            return false;
        result = m_database.Users().Login(name, Password()->text(), *firstPassword);
    }
    switch (result) {
    case Result::Ok:
        return true;
    case Result::WrongPassword:
        return RefusePassword();
    case Result::PasswordNeeded:
        return RefuseLogin(m_userName, DescribeResult(Result::PasswordNeeded));
    case Result::NoDatabaseRights:
        return RefuseLogin(m_userName, "You do not have rights to the database.");
    case Result::NotFound:
        return RefuseLogin(m_userName, QString("User %1 is not a member of database %2.  Access denied.")
                                           .arg(name.isEmpty() ? text::Guest : name, m_database.Name()));
    default:
        ShowWarning("Unable to open database.");
        reject();
        return false;
    }
}
