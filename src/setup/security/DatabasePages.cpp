/*
 * Builds the pages for a user's password and rights, for the database's password and access, and
 * for the start of the first quarter. The pages work on the UserRecord or DatabaseSettings passed
 * to them and keep references to it. Passwords pass two stages: MayLeave() has the PasswordGroup
 * verify what was typed, then Store() hands the old and new passwords to the table. The Select and
 * Manager buttons open further dialogs at once, without waiting for Store().
 */
#include "setup/security/DatabasePages.h"

#include "engine/DatabaseSettings.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "os/PackedDateTime.h"
#include "setup/PagedSetupDialog.h"
#include "setup/SetupControls.h"
#include "setup/security/PasswordGroup.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/access/KVWhoCanScheduleDlg.h"
#include "whocat/access/OXDbManagerDlg.h"
#include "whocat/access/OXWhoCanAddModSharedWhoCatDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

/// A group of radio buttons for the values of an enumeration.
template <typename Enum>
class ChoiceGroup : public QGroupBox {
public:
    struct Choice {
        const char* name;
        const char* text;
        Enum value;
    };

    ChoiceGroup(const QString& title, const std::vector<Choice>& choices, Enum current)
        : QGroupBox(title)
    {
        setLayout(Column({}));
        for (const auto& [name, text, value] : choices) {
            QRadioButton* button = CreateRadioButton(name, text, value == current);
            // The button's id is the enumeration value itself, from which Value() gets its answer.
            m_buttons.addButton(button, static_cast<int>(value));
            layout()->addWidget(button);
        }
    }

    // With no button checked the id is -1, so the current value given to the constructor must be
    // among the choices.
    Enum Value() const { return static_cast<Enum>(m_buttons.checkedId()); }

private:
    QButtonGroup m_buttons;
};

/// What the two pages with a password share. `Table` holds the password.
template <typename Table>
class PasswordPage : public SetupPage {
public:
    // The bound check keeps the table's address and is called while the user types, so the table
    // must outlive the page. Whether there is a password is asked only once, here.
    PasswordPage(Table& table, const QString& title, Qt::CaseSensitivity verification,
                 PasswordGroup::Clearing clearing = PasswordGroup::Clearing::Allowed)
        : m_table(table)
        , m_password(new PasswordGroup(title, table.HasPassword(), std::bind_front(&Table::CheckPassword, &table),
                                       verification, clearing))
    {
    }

    bool MayLeave() override { return m_password->Verify(); }

protected:
    // No value means that the password stays, and the table is not touched. An empty string is a
    // value: it goes to ChangePassword() and clears the password. Testing for emptiness instead
    // would mix up the two.
    Result StorePassword()
    {
        const std::optional<QString> password = m_password->NewPassword();
        return password ? m_table.ChangePassword(m_password->OldPassword(), *password) : Result::Ok;
    }

    Table& m_table;
    // Created here but not laid out: each derived page places it in its own content.
    PasswordGroup* m_password;
};

class UserSecurityPage : public PasswordPage<UserRecord> {
public:
    explicit UserSecurityPage(UserRecord& user)
        // A user's password keeps its capitals, and the login tells them apart. A manager's can only be changed.
        : PasswordPage(user, "User Password", Qt::CaseSensitive,
                       CurrentDatabase().Users().MustHavePassword(CurrentDatabase().CurrentUser())
                           ? PasswordGroup::Clearing::Refused
                           : PasswordGroup::Clearing::Allowed)
    {
        QPushButton* select =
            CreateButton("whoCanSchedule", "&Select...", this, [this] { KVWhoCanScheduleDlg(this).Execute(); });
        QLabel* name = CreateLabel("for " + CurrentDatabase().Users().CurrentUserName());
        SetContent(Column({m_password, m_rights, Group("Who can schedule meetings", Row({name, Stretch, select}))}));
        // Password and rights are enabled by separate tests, so one group can be open while the
        // other is closed.
        m_password->setEnabled(CurrentDatabase().CurrentUser() != GuestUser);
        m_rights->setEnabled(user.MayChange());
    }

    bool MayEnter() override { return CheckNotProxy(); }

    Result Store() override
    {
        // Rights are written only if they differ, and before the password; if that fails, the
        // password is not tried.
        if (m_rights->Value() != m_table.GetDefaultRights())
            KV_TRY(m_table.SetDefaultRights(m_rights->Value()));
        return StorePassword();
    }

private:
    // May read m_table here, because the base class is constructed before this member.
    ChoiceGroup<DefaultRights>* m_rights =
        new ChoiceGroup<DefaultRights>("New Entry Default Rights",
                                       {{"modifiable", "Modifiable by everyone", DefaultRights::ModifiableByEveryone},
                                        {"viewable", "Viewable by everyone", DefaultRights::ViewableByEveryone},
                                        {"private", "Private", DefaultRights::Private}},
                                       m_table.GetDefaultRights());
};

class DatabaseSecurityPage : public PasswordPage<DatabaseSettings> {
public:
    explicit DatabaseSecurityPage(DatabaseSettings& settings)
        // The database password is kept, and checked, in small letters.
        : PasswordPage(settings, "Database Password", Qt::CaseInsensitive)
    {
        QBoxLayout* content = Column({m_password});
        // Without a network the page holds the password alone, and m_guestAccess stays null.
        if (settings.IsNetwork())
            AddNetworkGroups(*content);
        SetContent(content);
    }

    Result Store() override
    {
        // Null unless AddNetworkGroups() has run.
        if (m_guestAccess)
            m_table.SetGuestAccess(m_guestAccess->Value());
        return StorePassword();
    }

private:
    void AddNetworkGroups(QBoxLayout& content)
    {
        m_guestAccess =
            new ChoiceGroup<GuestAccess>("Access by non-members",
                                         {{"noAccess", "No", GuestAccess::None},
                                          {"viewAccess", "View Public Entries", GuestAccess::View},
                                          {"fullAccess", "Add/Modify/View Public Entries", GuestAccess::Write}},
                                         m_table.GetGuestAccess());
        content.addWidget(m_guestAccess);

        QPushButton* select =
            CreateButton("whoCanShare", "&Select...", this, [this] { OXWhoCanAddModSharedWhoCatDlg(this).Execute(); });
        content.addWidget(Group("Who has rights to add/modify shared categories?", Row({Stretch, select})));

        QLabel* manager = CreateLabel(CurrentDatabase().Users().GetName(m_table.GetManager()));
        manager->setObjectName("managerName");
        // The dialog gets the same settings object as this page, so asking it for the manager
        // again afterwards shows a new choice at once. The label is captured as a pointer by
        // value, because the local variable is gone when the button is pressed.
        QPushButton* choose = CreateButton("manager", "Ma&nager...", this, [this, manager] {
            OXDbManagerDlg(this, m_table).Execute();
            manager->setText(CurrentDatabase().Users().GetName(m_table.GetManager()));
        });
        content.addWidget(Group("Database Manager", Row({manager, Stretch, choose})));
    }

    ChoiceGroup<GuestAccess>* m_guestAccess = nullptr;
};

class QuarterStartPage : public SetupPage {
public:
    explicit QuarterStartPage(DatabaseSettings& settings)
        : m_settings(settings)
    {
        QStringList months;
        for (int month = 1; month <= MonthsPerYear; ++month)
            months << MonthName(month);
        QStringList days;
        // The same days are offered for every month, up to the last one that QuarterStart allows.
        for (int day = 1; day <= QuarterStart::LastDay; ++day)
            days << QString::number(day);
        // Lists count from 0, months and days from 1. A quarter that begins on April 1 selects
        // indexes 3 and 0, and Store() adds the 1 back to each.
        m_month = CreateComboBox("month", months, settings.GetQuarterStart().month - 1);
        m_day = CreateComboBox("day", days, settings.GetQuarterStart().day - 1);
        SetContent(Column({Group("The first quarter begins on", Form({{"&Month:", m_month}, {"&Day:", m_day}}))}));
    }

    Result Store() override
    {
        m_settings.SetQuarterStart({m_month->currentIndex() + 1, m_day->currentIndex() + 1});
        return Result::Ok;
    }

private:
    DatabaseSettings& m_settings;
    QComboBox* m_month;
    QComboBox* m_day;
};

} // namespace

SetupPage* CreateUserSecurityPage(UserRecord& user)
{
    return new UserSecurityPage(user);
}

SetupPage* CreateDatabaseSecurityPage(DatabaseSettings& settings)
{
    return new DatabaseSecurityPage(settings);
}

SetupPage* CreateQuarterStartPage(DatabaseSettings& settings)
{
    return new QuarterStartPage(settings);
}

// Shows the message itself, so a caller needs only to stop on false.
bool CheckNotProxy()
{
    if (CurrentDatabase().Users().IsProxy())
        ShowInformation("Function not available to proxy.");
    return !CurrentDatabase().Users().IsProxy();
}
