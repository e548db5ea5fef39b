/*
 * Plays logins, passwords and what depends on them, such as rights, messages, alarms and the name
 * that the frame shows. The fixture prepares a network database and leaves the start of the
 * program to each test, because the login dialog already comes up within Start(). Handlers for
 * dialogs are queued first and may queue further ones from inside. Other users act through
 * TestDatabase objects on the same path, and PassTime() lets the program notice what they wrote.
 */
#include "engine/DatabaseSettings.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"
#include "engine/whocat/UserRecord.h"
#include "os/Clock.h"
#include "os/Paths.h"
#include "shell/splash/OXSplash.h"
#include "support/TestUsers.h"
#include "support/app/AppTest.h"
#include "ui/KVPreferences.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <sodium.h>

using namespace std::chrono_literals;

namespace {

// Its SetUp() does not call that of AppTest, so no program is running when a test begins. A test
// queues the login that it expects and then calls Start() with the database's path.
class LoginTest : public AppTest {
protected:
    void SetUp() override
    {
        // The database is local to SetUp() and closed at its end, so the program later opens it
        // from the outside like any other.
        TestDatabase team(DatabaseKind::Network, "team");
        AddUser(team, "Ann", "first");
        m_anna = AddUser(team, "Anna", "second");
        m_path = team.Path();
    }

    // Has to be called before the start or the opening that asks for the login. The name and
    // password are copied, since the handler runs later. An empty password means that none is
    // typed, as for the Guest, whose password field is disabled.
    void ExpectLogin(const QString& name, const QString& password = {})
    {
        script.ExpectDialog("Database Login", [name, password](QDialog& dialog) {
            Choose(dialog, "userName", name);
            if (!password.isEmpty())
                Type(dialog, "password", password);
            Click(dialog, "ok");
        });
    }

    /// Logs Anna in. Then the supervisor, in another program, sends her a message and writes that many entries in one
    /// go, and Anna's program looks at the next tick.
    void SendAMessageThenWrite(int entries)
    {
        ExpectLogin("Anna", "second");
        ASSERT_TRUE(Start({"-x" + m_path}));
        TestDatabase supervisor(m_path, "Supervisor");
        AddEntry(supervisor, EntryType::Message, "Minutes attached",
                 [this](EntryRecord& record) { record.recipients.SetUser(m_anna); });
        // One transaction makes all the entries appear together, after the message. The program
        // then finds the message buried under the whole burst at a single look.
        Transaction burst(supervisor.Sql());
        for (int entry = 0; entry < entries; ++entry)
            AddEntry(supervisor, EntryType::Note, QString::number(entry));
        ASSERT_OK(burst.Commit());
        // No time has passed for the program yet, so the message cannot have been noticed. This
        // shows that the indicator lights up through the tick below.
        EXPECT_FALSE(Find(Frame(), "newMessages").isVisible());
        PassTime(500ms);
    }

    int m_anna = 0;
    QString m_path;
};

TEST_F(LoginTest, ANameMayBeginWithAnotherAndCountsOnlyAfterItsPassword)
{
    script.ExpectDialog("Database Login", [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "userName"), "Guest");
        EXPECT_FALSE(Find(dialog, "password").isEnabled());
        Find(dialog, "userName").setFocus();
        Find<QComboBox>(dialog, "userName").clearEditText();
        // The keys are sent one by one because "Ann" is a member too. After three keys the box
        // holds a complete name, and the fourth still has to lead on to Anna.
        for (const char key : {'A', 'n', 'n', 'a'})
            QTest::keyClick(QApplication::focusWidget(), key);
        SavePicture(dialog, "login");
        ASSERT_TRUE(OXSplash::Current());
        EXPECT_TRUE(OXSplash::Current()->geometry().contains(dialog.geometry()));

        // "first" is the password of Ann. If the box had settled on her name, it would be
        // accepted, so its refusal proves that Anna is meant.
        Type(dialog, "password", "first");
        script.ExpectMessage("Invalid Password.");
        Click(dialog, "ok");
        // After the refused password nobody is logged in, although a valid name was chosen. The
        // dialog stays open for the second try.
        EXPECT_FALSE(CurrentDatabase().Users().IsLoggedIn());
        Type(dialog, "password", "second");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + m_path}));
    EXPECT_EQ(CurrentDatabase().CurrentUser(), m_anna);
    EXPECT_FALSE(Commands().IsEnabled(Command::DeleteDatabase));

    // The next start proposes her, and three strangers end it.
    ASSERT_TRUE(Exit());
    script.ExpectDialog("Database Login", [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "userName"), "Anna");
        EXPECT_TRUE(Find(dialog, "password").hasFocus());
        Type(dialog, "userName", "Eve");
        // Each of the three attempts brings its own message. The third also ends the dialog, and
        // Start() then returns false.
        for (int attempt = 0; attempt < 3; ++attempt) {
            script.ExpectMessage("User Eve is not a member of database team.  Access denied.");
            Click(dialog, "ok");
        }
    });
    // Started without a path, the program returns to the team database that it had open last.
    EXPECT_FALSE(Start());
}

TEST_F(LoginTest, TheLoginHandlesEventsWhileItChecksThePasswordAndLogsInOnceItHasChecked)
{
    // Posted before OK, run only by an event loop: within the click while the password is checked, or after it.
    std::optional<bool> loggedInWhenHandled;
    script.ExpectDialog("Database Login", [&loggedInWhenHandled](QDialog& dialog) {
        Choose(dialog, "userName", "Anna");
        Type(dialog, "password", "second");
        QTimer::singleShot(0, &dialog,
                           [&loggedInWhenHandled] { loggedInWhenHandled = CurrentDatabase().Users().IsLoggedIn(); });
        Click(dialog, "ok");
        // The value is set by the time the click returns, so the click itself processed events. It
        // is false because the login is not completed until the password has been checked.
        ASSERT_TRUE(loggedInWhenHandled.has_value());
        EXPECT_FALSE(*loggedInWhenHandled);
    });
    ASSERT_TRUE(Start({"-x" + m_path}));
    EXPECT_EQ(CurrentDatabase().CurrentUser(), m_anna);
}

TEST_F(LoginTest, ADatabaseThatAdmitsNoGuestsOffersTheGuestNoPassword)
{
    {
        // The block closes the supervisor's connection before the program starts, so the changed
        // guest access is already stored when the login dialog reads it.
        TestDatabase supervisor(m_path, "Supervisor");
        ASSERT_OK(ChangeTable(DatabaseSettings(supervisor),
                              [](DatabaseSettings& settings) { settings.SetGuestAccess(GuestAccess::None); }));
    }
    script.ExpectDialog("Database Login", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "userName"), "Guest");
        EXPECT_FALSE(Find(dialog, "password").isEnabled());
        // Changing from the Guest to a member with a password has to enable the field again.
        Choose(dialog, "userName", "Ann");
        EXPECT_TRUE(Find(dialog, "password").isEnabled());
        Type(dialog, "password", "first");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + m_path}));
}

TEST_F(LoginTest, TheSupervisorWithoutAPasswordChoosesOneBeforeAnythingElse)
{
    // A database made, as databases were before, with a supervisor who has no password.
    const QString older = TestPath("older");
    RecordingListener maker;
    ASSERT_OK(OXDatabase(maker).Create(older, DatabaseKind::Network));
    // Expects a refusal: the message is queued before the click that raises it, and the dialog
    // must remain visible, since the next attempt uses the same one.
    const auto tryPassword = [this](QDialog& dialog, const QString& password, const QString& verify,
                                    const QString& message) {
        Type(dialog, "newPassword", password);
        Type(dialog, "newPasswordVerify", verify);
        script.ExpectMessage(message);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    };
    script.ExpectDialog("Database Login", [&](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        // There is no password to ask for, so the field is disabled and OK leads on to a second
        // dialog, where one has to be chosen.
        EXPECT_FALSE(Find(dialog, "password").isEnabled());
        // Cancelling the choice must not let the Supervisor in. It returns to the login, where OK
        // can be pressed again.
        script.ExpectDialog("Supervisor Password", [](QDialog& first) { Click(first, "cancel"); });
        Click(dialog, "ok");
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_FALSE(CurrentDatabase().Users().IsLoggedIn());

        script.ExpectDialog("Supervisor Password", [&](QDialog& first) {
            SavePicture(first, "supervisor-password");
            tryPassword(first, "", "", "Please enter a password.");
            // Blanks count as no password at all, and so get the same message as empty fields.
            tryPassword(first, "   ", "   ", "Please enter a password.");
            // The two entries differ in case only, and that is enough for them not to match.
            tryPassword(first, "Abc", "abc", "Password verification failed.");
            Type(first, "newPassword", "Abc");
            Type(first, "newPasswordVerify", "Abc");
            Click(first, "ok");
        });
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + older}));
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);

    // From now on the Supervisor logs in with it, like anyone with a password.
    ASSERT_TRUE(Exit());
    script.ExpectDialog("Database Login", [this](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        ASSERT_TRUE(Find(dialog, "password").isEnabled());
        // The user's password is compared with its case: "abc" fails where "Abc" was chosen.
        Type(dialog, "password", "abc");
        script.ExpectMessage("Invalid Password.");
        Click(dialog, "ok");
        Type(dialog, "password", "Abc");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + older}));
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);
}

TEST_F(LoginTest, ASupervisorPasswordOfBlanksFromAnOlderReleaseIsNoneAndTheSupervisorChoosesOne)
{
    // An older release took a password of blanks and stored its hash.
    const QString older = TestPath("older");
    RecordingListener maker;
    // Made with a real password first, so that a user record with a password exists whose hash can
    // be replaced below.
    ASSERT_OK(OXDatabase(maker).Create(older, DatabaseKind::Network, {}, {.supervisor = SupervisorPassword}));
    {
        char stored[crypto_pwhash_STRBYTES];
        // sodium_init() returns 1 if the library was already initialised, so any result from 0 up
        // will do. crypto_pwhash_str() returns 0 on success. The length 3 covers the blanks
        // without the terminating null.
        ASSERT_EQ(sodium_init() >= 0 && crypto_pwhash_str(stored, "   ", 3, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0,
                  true);
        SqlConnection sql;
        ASSERT_OK(sql.Open(older + DatabaseFiles::MainExtension));
        // json_set() exchanges the password alone and keeps the rest of the record. The kind and
        // the owner narrow the update to the Supervisor's user record.
        ASSERT_OK(sql.Execute("UPDATE stored_records SET content = json_set(content, '$.password', ?) "
                              "WHERE kind = ? AND owner = ?",
                              QString::fromLatin1(stored), static_cast<int>(RecordKind::User), SupervisorUser));
        // An update that matches no row is no error in SQL. Without this check the test could go
        // on with the original password still in place.
        ASSERT_EQ(sql.ChangedRows(), 1);
    }
    // The engine itself refuses those blanks without a real password to take their place.
    maker.login = [](LoginKind, OXDatabase& database, const QString&) {
        // A password that does not match the stored hash is still plainly wrong. The blanks do
        // match it and are refused all the same, which makes Open() return LoginRefused.
        EXPECT_EQ(database.Users().Login("Supervisor", "x"), Result::WrongPassword);
        return database.Users().Login("Supervisor", "   ");
    };
    EXPECT_EQ(OXDatabase(maker).Open(older), Result::LoginRefused);

    script.ExpectDialog("Database Login", [&](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        // Unlike a Supervisor without a password, this one has a hash stored, so the field is
        // enabled and the blanks have to be typed before the dialog for a new password appears.
        ASSERT_TRUE(Find(dialog, "password").isEnabled());
        Type(dialog, "password", "   ");
        script.ExpectDialog("Supervisor Password", [](QDialog& first) {
            Type(first, "newPassword", "Abc");
            Type(first, "newPasswordVerify", "Abc");
            Click(first, "ok");
        });
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + older}));
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);
    // The record is loaded afresh from the database, to show that the new password was really
    // stored and that the blanks no longer work.
    UserRecord supervisor(CurrentDatabase(), SupervisorUser);
    ASSERT_OK(supervisor.Load());
    EXPECT_TRUE(supervisor.CheckPassword("Abc"));
    EXPECT_FALSE(supervisor.CheckPassword("   "));
}

TEST_F(LoginTest, WhatAGuestIsDeniedComesBackWithTheNextDatabase)
{
    ExpectLogin("Guest");
    ASSERT_TRUE(Start({"-x" + m_path}));
    EXPECT_TRUE(Commands().Action(Command::Proxy)->isVisible());
    EXPECT_FALSE(Commands().IsEnabled(Command::RenameDatabase));
    EXPECT_FALSE(Commands().IsEnabled(Command::NewNote));
    // No entry is added for this id. It merely gives Delete a selection, so that the command is
    // disabled for want of rights and not for want of an entry.
    Selection().SelectOnly({1, EntryType::Note});
    EXPECT_FALSE(Commands().IsEnabled(Command::DeleteEntry));

    // The same program goes on with a database of its own. What was hidden or disabled for the
    // guest has to come back without a restart.
    ASSERT_OK(App().OpenDatabase(CreateDatabase("own")));
    EXPECT_FALSE(Commands().Action(Command::Proxy)->isVisible());
    EXPECT_TRUE(Commands().IsEnabled(Command::RenameDatabase));
    EXPECT_TRUE(Commands().IsEnabled(Command::NewNote));
    Select({AddEntry(CurrentDatabase(), EntryType::Note, "mine")});
    EXPECT_TRUE(Commands().IsEnabled(Command::DeleteEntry));
}

TEST_F(LoginTest, AGuestMayWriteAsSoonAsAnotherLoginAllowsIt)
{
    ExpectLogin("Guest");
    ASSERT_TRUE(Start({"-x" + m_path}));
    ASSERT_FALSE(Commands().IsEnabled(Command::NewNote));

    // The access is changed through a second connection while the guest stays logged in.
    TestDatabase supervisor(m_path, "Supervisor");
    ASSERT_OK(ChangeTable(DatabaseSettings(supervisor),
                          [](DatabaseSettings& settings) { settings.SetGuestAccess(GuestAccess::Write); }));
    // The program learns of the new setting at its next tick, and the guest need not log in again.
    PassTime(500ms);
    EXPECT_TRUE(Commands().IsEnabled(Command::NewNote));
}

TEST_F(LoginTest, ADatabasePasswordKeepsAlarmsBackUntilItIsGiven)
{
    QString path;
    {
        TestDatabase secret(DatabaseKind::SingleUser, "secret");
        path = secret.Path();
        // The entry and its alarm are written before the database gets its password, and the block
        // closes the database before the program opens it.
        EditEntry(secret, AddSchedule(secret, "Private", TestNow.WithMinute(Noon)),
                  [](EntryRecord& record) { record.alarmMinute = Noon; });
        ASSERT_OK(ChangeTable(DatabaseSettings(secret),
                              [](DatabaseSettings& settings) { EXPECT_OK(settings.ChangePassword({}, "sesame")); }));
    }
    ASSERT_TRUE(Start({"-x" + CreateDatabase("plain")}));

    script.ExpectDialog("Database Password", [this](QDialog& dialog) {
        SavePicture(dialog, "database-password");
        // Three hours go by while the password is still missing. The alarm of this database is
        // expected after this dialog, once the password has been given.
        PassTime(3h);
        // The database password is accepted in another case than "sesame", with which it was set.
        // The passwords of users do distinguish case.
        Type(dialog, "password", "SESAME");
        Click(dialog, "ok");
    });
    script.ExpectDialog("Alarm", [](QDialog& dialog) { Click(dialog, "ok"); });
    ASSERT_OK(App().OpenDatabase(path));
    PassTime(500ms);
}

/// The number of entries that the sender writes after the message.
class MessageUnderWrites : public LoginTest, public testing::WithParamInterface<int> {};

TEST_P(MessageUnderWrites, LightsTheIndicatorThoughItsSenderWroteManyEntriesAfterIt)
{
    // Runs once with 600 and once with 5000 entries written after the message, and the indicator
    // has to light up in both.
    SendAMessageThenWrite(GetParam());
    EXPECT_TRUE(Find(Frame(), "newMessages").isVisible());
}

// Past the point where the lists read themselves anew rather than patch, and well past it.
INSTANTIATE_TEST_SUITE_P(HundredsOrThousands, MessageUnderWrites, testing::Values(600, 5000));

TEST_F(LoginTest, AnUrgentMessageFromAnotherUserRingsAndLightsTheIndicator)
{
    ExpectLogin("Anna", "second");
    ASSERT_TRUE(Start({"-x" + m_path}));
    EXPECT_FALSE(Find(Frame(), "newMessages").isVisible());

    TestDatabase supervisor(m_path, "Supervisor");
    AddEntry(supervisor, EntryType::Message, "Call me", [this](EntryRecord& record) {
        record.urgent = true;
        record.recipients.SetUser(m_anna);
    });
    // The shortest whole interval brings the unanswered alarm back soon enough for the five
    // minutes that pass further down.
    Preferences().SetAutoSnoozeInterval(1);
    // The handler leaves the alarm unanswered and drives the timer itself. The limit of 200 ticks
    // keeps the loop finite if the dialog never closes on its own, and the check after it then
    // fails.
    script.ExpectDialog("Alarm", [this](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "headline"), "Urgent Message from database team");
        EXPECT_EQ(TextOf(dialog, "user"), "From:  Supervisor");
        EXPECT_FALSE(Find(dialog, "snooze").isVisible());
        // Left unanswered, it goes away for a while.
        for (int tick = 0; dialog.isVisible() && tick < 200; ++tick)
            App().Timer().Tick();
        EXPECT_FALSE(dialog.isVisible());
    });
    PassTime(500ms);
    EXPECT_TRUE(Find(Frame(), "newMessages").isVisible());
    // The first alarm has to be over before the second is queued, so that the two cannot be
    // mistaken for each other.
    ASSERT_TRUE(script.IsFinished());

    script.ExpectDialog("Alarm", [](QDialog& dialog) { Click(dialog, "ok"); });
    // After the pause the same message rings again, and this time OK is clicked.
    PassTime(5min);
    ASSERT_TRUE(script.IsFinished());
    // No further alarm is expected in this hour: once answered, the message has to stay quiet.
    PassTime(1h);
}

TEST_F(LoginTest, AnAlarmOfAnotherUsersEntrySaysWhomItIsFor)
{
    ExpectLogin("Anna", "second");
    ASSERT_TRUE(Start({"-x" + m_path}));
    // One minute ahead of the program's clock, so both alarms are still to come when the entries
    // are written.
    const PackedDateTime due = DateToday().WithMinute(DateToday().Minute() + 1);
    {
        TestDatabase supervisor(m_path, "Supervisor");
        // The supervisor writes the entry and assigns it to Anna, so the alarm on her side has to
        // name her.
        EditEntry(supervisor, AddSchedule(supervisor, "Team meeting", due), [this, due](EntryRecord& record) {
            record.alarmMinute = due.Minute();
            record.assignees = OXWhoCatItem::OfUser(m_anna).AsSet();
        });
    }
    // Written under Anna's own login with the same due time. Her own entry needs no name, so the
    // field shows just a blank.
    EditEntry(CurrentDatabase(), AddSchedule(CurrentDatabase(), "Her own", due),
              [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });

    // The order matters: the alarm of the assigned entry is expected first, then that of her own.
    for (const QString user : {"For:  Anna", " "}) {
        script.ExpectDialog("Alarm", [user](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "user"), user);
            Click(dialog, "ok");
        });
    }
    // The minute brings both alarms to their time, and the half second after it gives the program
    // a further tick to show what is left.
    PassTime(1min);
    PassTime(500ms);
    EXPECT_TRUE(script.IsFinished());
}

} // namespace

TEST_F(LoginTest, ASingleUserDatabaseGoesByTheProgramsOwnNameNotByAnotherDatabasesLogin)
{
    const QString own = CreateDatabase("own");
    // Two rounds: started without a name, the program goes by "Supervisor" in a database of its
    // own, and started as "Carl" it goes by that name.
    for (const QString& startedAs : {QString(), QString("Carl")}) {
        const QString goesBy = startedAs.isEmpty() ? "Supervisor" : startedAs;
        ExpectLogin("Anna", "second");
        ASSERT_TRUE(Start(startedAs.isEmpty() ? QStringList{"-x" + m_path} : QStringList{"-x" + m_path, startedAs}));
        EXPECT_EQ(TextOf(Frame(), "userName"), "Anna");
        ASSERT_OK(App().OpenDatabase(own));
        // Anna's login belongs to the team database. The name shown must change with the database
        // and not be carried over.
        EXPECT_EQ(TextOf(Frame(), "userName"), goesBy);
        EXPECT_EQ(CurrentDatabase().Users().CurrentUserName(), goesBy);

        // Whoever logged in last is still the one that the next login proposes.
        script.ExpectDialog("Database Login", [](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "userName"), "Anna");
            Type(dialog, "password", "second");
            Click(dialog, "ok");
        });
        ASSERT_OK(App().OpenDatabase(m_path));
        EXPECT_EQ(TextOf(Frame(), "userName"), "Anna");
        // Leaves the single-user database as the last one open, so the restart returns to it. No
        // login is queued, and the name given at the start still has to hold.
        ASSERT_OK(App().OpenDatabase(own));
        Restart();
        EXPECT_EQ(CurrentDatabase().Path(), own);
        EXPECT_EQ(TextOf(Frame(), "userName"), goesBy);
    }
}

TEST_F(LoginTest, ASingleUserDatabaseKeepsItsOwnNameInTheRecentListWhenRenamedAndLooksInItsOwnFolder)
{
    // The folder must exist before a database can be made in it, and it differs from the one that
    // holds the team database, so a wrong starting folder would show.
    ASSERT_TRUE(QDir(Paths::FilesDirectory()).mkdir("mine"));
    const QString own = CreateDatabase("mine/own");
    ExpectLogin("Anna", "second");
    ASSERT_TRUE(Start({"-x" + m_path}));
    ASSERT_OK(App().OpenDatabase(own));
    // Opening another database looks first where the one that is open was last opened.
    script.ExpectDialog("Open Database", [](QDialog& dialog) {
        // Both paths are cleaned, so that a doubled or trailing separator makes no difference.
        EXPECT_EQ(QDir::cleanPath(TextOf(dialog, "location")), QDir::cleanPath(Paths::FilesDirectory() + "/mine"));
        // Cancelling keeps the single-user database open, which the renaming below depends on.
        Click(dialog, "cancel");
    });
    Trigger(Command::OpenDatabase);
    script.ExpectDialog("Rename Database own", [](QDialog& dialog) {
        Type(dialog, "name", "renamed");
        Click(dialog, "ok");
    });
    Trigger(Command::RenameDatabase);
    ASSERT_EQ(CurrentDatabase().Name(), "renamed");
    // No login is queued for this start. It succeeds only if the list of recent databases has the
    // new name and still ties it to the Supervisor and not to Anna.
    Restart();
    EXPECT_EQ(CurrentDatabase().Name(), "renamed");
    EXPECT_EQ(TextOf(Frame(), "userName"), "Supervisor");
}

TEST_F(LoginTest, ADatabaseMadeWhileASingleUserOneIsOpenIsMadeUnderItsNameNotUnderAnotherDatabasesLogin)
{
    const QString own = CreateDatabase("own");
    ExpectLogin("Anna", "second");
    ASSERT_TRUE(Start({"-x" + m_path}));
    ASSERT_OK(App().OpenDatabase(own));
    script.ExpectDialog("Create New Database", [this](QDialog& dialog) {
        Type(dialog, "name", "fresh");
        // Choosing a multi-user database makes OK ask for passwords before the database is made.
        Click(dialog, "multiUser");
        // Only the Supervisor's password is asked: the open database goes by the Supervisor's name.
        script.ExpectDialog("Multi User Database", [](QDialog& passwords) {
            EXPECT_EQ(passwords.findChild<QWidget*>("own"), nullptr);
            Type(passwords, "supervisor", "Key4");
            Type(passwords, "supervisorVerify", "Key4");
            Click(passwords, "ok");
        });
        // One click on OK runs through both dialogs, first the passwords and then the login to the
        // new database, so both are queued before it.
        script.ExpectDialog("Database Login", [](QDialog& login) {
            // The Supervisor is proposed although Anna was the last to log in, because the new
            // database is made under the name that the open one goes by.
            EXPECT_EQ(TextOf(login, "userName"), "Supervisor");
            Type(login, "password", "Key4");
            Click(login, "ok");
        });
        Click(dialog, "ok");
    });
    Trigger(Command::NewDatabase);
    ASSERT_EQ(CurrentDatabase().Name(), "fresh");
    EXPECT_EQ(CurrentDatabase().Users().CurrentUserName(), "Supervisor");
    // Anna must not have become a member of the new database through her earlier login to the
    // team's.
    EXPECT_NE(CurrentDatabase().Users().FindUser("Anna").Status(), Result::Ok);
}
