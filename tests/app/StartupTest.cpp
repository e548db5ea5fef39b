/*
 * Takes the program through its start: reading the command line, finding or creating a database,
 * logging in, offering a rebuild of a damaged file, and handing requests to an instance that is
 * already running. A test prepares files, settings or recent databases, announces the dialogs it
 * expects, and only then calls Start, which returns false when the program is not to go on.
 * Dialogs that open from within another one are announced inside that one's handler, just before
 * the click that leads to them. Later phases use Exit or Restart, so that what the first run
 * stored is what the next one reads.
 */
#include "app/SingleInstance.h"
#include "database/KVLastPath.h"
#include "engine/settings/OXInitFile.h"
#include "engine/sql/SqlConnection.h"
#include "engine/whocat/OXUsers.h"
#include "os/Clock.h"
#include "os/Files.h"
#include "os/Installation.h"
#include "os/Paths.h"
#include "os/ProfileFile.h"
#include "support/StoredEntries.h"
#include "support/app/AppTest.h"
#include "ui/OXStatusBar.h"

#include <QMessageBox>
#include <QTest>
#include <QThread>

namespace {

// The empty SetUp keeps the base class's own preparation from running, so that each test decides
// with which arguments, files and settings the program starts.
class StartupTest : public AppTest {
    void SetUp() override {}
};

TEST(CommandLineTest, ReadsDatabaseUserAndModes)
{
    const QString files = Paths::FilesDirectory();
    // A bare name is placed in the files directory, while a name with a folder is taken from the
    // current directory. The later of two paths wins, a second user name is passed over, and the
    // option letter may be in either case. Popup mode results from -pwork alone but not when
    // another argument precedes it. The exit switch counts only in lower case and with the value
    // 1.
    const struct {
        QStringList arguments;
        CommandLine expected;
    } cases[] = {
        {{"-xwork", "Ann", "Bob"}, {files + "/work", "Ann"}},     {{"/X/data/Work.efl"}, {"/data/Work"}},
        {{"-xsub/work"}, {QDir::currentPath() + "/sub/work"}},    {{"-pwork"}, {files + "/work", "", true}},
        {{"spock", "-pwork"}, {files + "/work", "spock", false}}, {{"-xone", "-Ptwo"}, {files + "/two"}},
        {{"-x", "-", "-q", "-dbnmh:1"}, {"", "", false, true}},   {{"-dbnmh:yes", "-DBNMH:1"}, {}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.databasePath, expected.databasePath);
        EXPECT_EQ(parsed.userName, expected.userName);
        EXPECT_EQ(parsed.popupMode, expected.popupMode);
        EXPECT_EQ(parsed.exitAfterStart, expected.exitAfterStart);
    }
}

// An argument without an option letter counts as a database only if it names an existing file; the
// extension is then cut off, whichever of the two it is. A missing file or a plain folder yields
// neither a path nor a user name. The user name may stand before or after the file.
TEST(CommandLineTest, TakesAFileOfTheDatabaseForItsPath)
{
    const QString database = TestPath("shared/Team");
    ASSERT_TRUE(QDir().mkpath(TestPath("shared")));
    ASSERT_OK(WriteFile(database + ".efl", ""));
    ASSERT_OK(WriteFile(database + ".pvl", ""));
    const struct {
        QStringList arguments;
        CommandLine expected;
    } cases[] = {
        {{database + ".efl", "Ann"}, {database, "Ann"}},
        {{"Ann", database + ".pvl"}, {database, "Ann"}},
        {{TestPath("shared/Missing.efl")}, {}},
        {{TestPath("shared")}, {}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.databasePath, expected.databasePath);
        EXPECT_EQ(parsed.userName, expected.userName);
    }
}

TEST_F(StartupTest, OpensTheDatabaseWhoseFileItIsGiven)
{
    // CreateDatabase returns the path without an extension, so the extension is added to pass a
    // real file name.
    ASSERT_TRUE(Start({CreateDatabase("elsewhere") + DatabaseFiles::MainExtension}));
    EXPECT_EQ(CurrentDatabase().Name(), "elsewhere");
}

TEST_F(StartupTest, FirstStartCreatesADatabaseThatTheNextStartOpens)
{
    script.ExpectDialog("No Databases Found", [this](QDialog& choice) {
        script.ExpectDialog("Create New Database", [](QDialog& dialog) {
            Type(dialog, "name", "diary");
            SavePicture(dialog, "create-database");
            Click(dialog, "ok");
        });
        Click(choice, "new");
    });
    ASSERT_TRUE(Start());
    // The entry is looked for after the restart, which proves that the same database was opened
    // and not a new one of the same name.
    const EntryId id = AddSchedule(CurrentDatabase(), "Dentist", TestNow);
    SavePicture(Frame(), "frame");

    Restart();
    EXPECT_EQ(CurrentDatabase().Path(), Paths::FilesDirectory() + "/diary");
    EXPECT_FALSE(CurrentDatabase().IsNetwork());
    EXPECT_TRUE(EntryExists(CurrentDatabase(), id));
}

TEST_F(StartupTest, AFirstStartWithASharedDatabaseLogsInOnceTheDatabaseDialogIsGone)
{
    // Opening one that exists.
    const QString team = CreateDatabase("team", DatabaseKind::Network);
    script.ExpectDialog("No Databases Found", [&](QDialog& choice) {
        script.ExpectDialog("Open Database", [&](QDialog& dialog) {
            Type(dialog, "name", team);
            script.ExpectDialog("Database Login", [&](QDialog& login) {
                // The login must not stand on top of the database dialog, so that one has to be
                // hidden by the time the login appears.
                EXPECT_FALSE(dialog.isVisible());
                Choose(login, "userName", "Supervisor");
                Type(login, "password", SupervisorPassword);
                Click(login, "ok");
            });
            Click(dialog, "ok");
        });
        Click(choice, "open");
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurrentDatabase().Path(), team);
    ASSERT_TRUE(Exit());
    // Removed after the exit, so that the next start finds no database again and comes back to the
    // first choice.
    ASSERT_OK(DatabaseFiles::Remove(team));

    // Making a new one: under no name of their own, its maker is its Supervisor, whom the login offers.
    script.ExpectDialog("No Databases Found", [&](QDialog& choice) {
        script.ExpectDialog("Create New Database", [&](QDialog& dialog) {
            Type(dialog, "name", "shared");
            Click(dialog, "multiUser");
            // Two dialogs follow the one click on "ok", first the passwords and then the login, so
            // both are announced beforehand in that order.
            script.ExpectDialog("Multi User Database", [](QDialog& passwords) {
                EXPECT_EQ(passwords.findChild<QWidget*>("own"), nullptr);
                Type(passwords, "supervisor", "Key4");
                Type(passwords, "supervisorVerify", "Key4");
                Click(passwords, "ok");
            });
            script.ExpectDialog("Database Login", [&](QDialog& login) {
                EXPECT_FALSE(dialog.isVisible());
                EXPECT_EQ(TextOf(login, "userName"), "Supervisor");
                Type(login, "password", "Key4");
                Click(login, "ok");
            });
            Click(dialog, "ok");
        });
        Click(choice, "new");
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurrentDatabase().Name(), "shared");
    EXPECT_EQ(CurrentDatabase().CurrentUser(), SupervisorUser);
    // Only the two built-in users are there.
    EXPECT_EQ(CurrentDatabase().Users().ListUsers().size(), 2);
}

TEST_F(StartupTest, EndsWhenTheUserChoosesNoDatabase)
{
    script.ExpectDialog("No Databases Found", [](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(Start());
}

TEST_F(StartupTest, TheClockGoesOnWhileTheFirstChooserIsUp)
{
    script.ExpectDialog("No Databases Found", [this](QDialog& dialog) {
        const QString before = TextOf(Frame(), "clock");
        // Two minutes are enough to change a display that shows no seconds. The wait handles
        // events while the chooser stays open, without any tick made by the test.
        Clock::Advance(std::chrono::minutes(2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return TextOf(Frame(), "clock") != before; })) << before.toStdString();
        dialog.reject();
    });
    EXPECT_FALSE(Start());
}

// The damaged database is added last and is therefore the most recent. The start tries the missing
// one, reports it, passes over the damaged one without a further message and ends with the sound
// one.
TEST_F(StartupTest, PassesOverARecentDatabaseThatDoesNotOpen)
{
    const QString damaged = CreateDatabase("damaged");
    ASSERT_OK(KVLastPath().AddRecent(CreateDatabase("sound"), {}));
    ASSERT_OK(KVLastPath().AddRecent(damaged, {}));
    ASSERT_OK(WriteFile(damaged + DatabaseFiles::MainExtension, "This is no database."));

    script.ExpectMessage("The file or folder does not exist.");
    ASSERT_TRUE(Start({"-xmissing"}));
    EXPECT_EQ(CurrentDatabase().Name(), "sound");
}

TEST_F(StartupTest, ADatabaseNamedOnTheCommandLineThatDoesNotOpenIsNamedWithTheReason)
{
    const QString sound = CreateDatabase("sound");
    const QByteArray content = *ReadFile(sound + DatabaseFiles::MainExtension);
    constexpr int VersionOffset = 60;
    const struct {
        // No content means that no file is made at all. The second case alters only bytes 62 and
        // 63 of a sound file, so nothing but its version differs; the third is 2277 bytes of plain
        // text.
        QString name;
        std::optional<QByteArray> content;
        QString reason;
    } cases[] = {
        {"missing", std::nullopt, "The file or folder does not exist."},
        {"newer", QByteArray(content).replace(VersionOffset + 2, 2, "\x01\x01"), "written by a newer version"},
        {"letter", QByteArray("A letter to the editor.").repeated(99), "is not a Kelvane Organizer database"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString path = Paths::FilesDirectory() + '/' + name;
        // Made properly first and then overwritten, so only the content of the main file is wrong.
        if (bytes) {
            CreateDatabase(name);
            ASSERT_OK(WriteFile(path + DatabaseFiles::MainExtension, *bytes));
        }
        script.ExpectMessageBox(reason, [&](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(path)) << box.text().toStdString();
            box.accept();
        });
        // After the reason has been told the user is still offered a choice; turning it down makes
        // Start return false.
        script.ExpectDialog("No Databases Found", [](QDialog& dialog) { dialog.reject(); });
        EXPECT_FALSE(Start({"-x" + path}));
    }
}

TEST_F(StartupTest, ADatabaseWithoutOneOfItsTablesIsOfferedARebuildWhenItOpens)
{
    const QString path = CreateDatabase("team");
    {
        TestDatabase team(path, "Supervisor");
        AddEntry(team, EntryType::Note, "Kept");
        // Closed before the same file is opened directly, and the block ends before Start, so
        // neither connection is still open when the program comes to the file.
        team.Close();
        SqlConnection sql;
        ASSERT_OK(sql.Open(path + DatabaseFiles::MainExtension));
        ASSERT_OK(sql.ExecuteScript("DROP TABLE notices"));
    }
    script.ExpectMessage("Database " + path + " is damaged", Answer::Yes);
    script.ExpectDialog("Database Rebuild", [this](QDialog& dialog) {
        Type(dialog, "backup", "before");
        script.ExpectMessage("Database successfully rebuilt.");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(Start({"-x" + path}));
    EXPECT_EQ(CurrentDatabase().Path(), path);
    // The rebuild has to bring back the missing table without losing the entries in the others.
    EXPECT_EQ(StoredTexts(CurrentDatabase()), QStringList("Kept"));
}

TEST_F(StartupTest, APageThatTheOpenDoesNotMeetIsFoundOnceTheFileWasReadAndOfferedARebuild)
{
    constexpr int PageSize = 4096;
    const QString path = CreateDatabase("team");
    const QString file = path + DatabaseFiles::MainExtension;
    // Kept in memory because every round of the search below starts from the undamaged bytes, so
    // that just one page is bad at a time.
    const QByteArray sound = *ReadFile(file);
    // The first page after the header whose damage still lets the database open.
    qsizetype damaged = PageSize;
    // Tries the pages at 4096, 8192 and so on. The loop stops with the damaged file still on disk,
    // which is the file that the program then opens.
    for (; damaged < sound.size(); damaged += PageSize) {
        ASSERT_OK(WriteFile(file, QByteArray(sound).replace(damaged, PageSize, QByteArray(PageSize, '\xEE'))));
        RecordingListener listener;
        // The database is a temporary that is gone at the end of the condition, so the file is no
        // longer held open when the program starts.
        if (OXDatabase(listener).Open(path) == Result::Ok)
            break;
    }
    // If no page can be damaged without the open failing, the search has run to the end of the
    // file and the test has nothing to work on.
    ASSERT_LT(damaged, sound.size());

    ASSERT_TRUE(Start({"-x" + path}));
    // Announced after Start, because the start itself must not notice the damage.
    script.ExpectMessage("Database " + path + " is damaged", Answer::No);
    // The file is read through on a thread of its own, and its finding told at the tick after that.
    constexpr int MostTicks = 200;
    // Each round passes half a second of program time but sleeps only 5 ms of real time, which the
    // reading thread needs to get on. With 200 rounds the limit is at least one real second.
    for (int tick = 0; tick < MostTicks && !script.IsFinished(); ++tick) {
        PassTime(std::chrono::milliseconds(500));
        QThread::msleep(5);
    }
    EXPECT_TRUE(script.IsFinished());
    // Told once, the user goes on working with what can still be read.
    EXPECT_EQ(CurrentDatabase().Path(), path);
    // One more tick with nothing announced: the message must not come a second time.
    PassTime(std::chrono::milliseconds(500));
}

// Follows a long chain: the damage is found, the rebuild accepted, and the login to the rebuilt
// database cancelled, which leaves the program without a database until the user picks one. The
// test holds that this does not end the program.
TEST_F(StartupTest, ARebuildOfTheOpenDatabaseWhoseLoginIsCancelledLeavesTheChoiceOfAnother)
{
    constexpr int PageSize = 4096;
    const QString path = CreateDatabase("team", DatabaseKind::Network);
    const QString file = path + DatabaseFiles::MainExtension;
    const QByteArray sound = *ReadFile(file);
    qsizetype damaged = PageSize;
    for (; damaged < sound.size(); damaged += PageSize) {
        ASSERT_OK(WriteFile(file, QByteArray(sound).replace(damaged, PageSize, QByteArray(PageSize, '\xEE'))));
        RecordingListener listener;
        if (OXDatabase(listener).Open(path, "Supervisor") == Result::Ok)
            break;
    }
    ASSERT_LT(damaged, sound.size());
    // Used for two logins, at the start and at the end; the one between them is cancelled.
    const auto login = [](QDialog& dialog) {
        Choose(dialog, "userName", "Supervisor");
        Type(dialog, "password", SupervisorPassword);
        Click(dialog, "ok");
    };
    script.ExpectDialog("Database Login", login);
    ASSERT_TRUE(Start({"-x" + path}));

    script.ExpectMessage("Database " + path + " is damaged", Answer::Yes);
    script.ExpectDialog("Database Rebuild", [this](QDialog& dialog) {
        Type(dialog, "backup", "before");
        script.ExpectMessage("Database successfully rebuilt.");
        Click(dialog, "ok");
    });
    // The rebuilt database asks for a login of its own, even though the user was logged in before
    // the rebuild.
    script.ExpectDialog("Database Login", [](QDialog& dialog) { Click(dialog, "cancel"); });
    // As after the Rebuild command, the user chooses a database, here the rebuilt one once more.
    script.ExpectDialog("Select or Create New Database", [&](QDialog& choice) {
        script.ExpectDialog("Open Database", [&](QDialog& dialog) {
            Type(dialog, "name", "team");
            script.ExpectDialog("Database Login", login);
            Click(dialog, "ok");
        });
        Click(choice, "open");
    });
    constexpr int MostTicks = 200;
    for (int tick = 0; tick < MostTicks && !script.IsFinished(); ++tick) {
        PassTime(std::chrono::milliseconds(500));
        QThread::msleep(5);
    }
    // Stops the test if a dialog of the chain is still outstanding, as the database might then not
    // be open.
    ASSERT_TRUE(script.IsFinished());
    EXPECT_TRUE(CurrentDatabase().IsOpen());
    EXPECT_EQ(CurrentDatabase().Path(), path);
}

// Bob's database is the more recent one, so opening Ann's shows that the choice goes by user. The
// name is given as "ann", so case does not matter.
TEST_F(StartupTest, TriesOnlyTheRecentDatabasesOfTheUserNamed)
{
    ASSERT_OK(KVLastPath().AddRecent(CreateDatabase("anns"), "Ann"));
    ASSERT_OK(KVLastPath().AddRecent(CreateDatabase("bobs"), "Bob"));
    script.ExpectMessage("The file or folder does not exist.");
    ASSERT_TRUE(Start({"-xmissing", "ann"}));
    EXPECT_EQ(CurrentDatabase().Name(), "anns");
}

TEST_F(StartupTest, KeepsTheWindowsPlaceAndBarsUnlessItExitsAtOnce)
{
    const QString option = "-x" + CreateDatabase("test");
    EXPECT_FALSE(Start({option, "-dbnmh:1"}));
    // The start that exits at once must leave no stored section behind; otherwise it would
    // overwrite the place of the user's last real session.
    EXPECT_FALSE(OXInitFile().SelectSection("Startup"));

    ASSERT_TRUE(Start({option}));
    const QRect place(30, 40, 700, 450);
    Frame().setGeometry(place);
    Trigger(Command::ToggleStatusBar);
    Restart();
    EXPECT_EQ(Frame().geometry(), place);
    EXPECT_TRUE(Frame().StatusBar().isHidden());
    EXPECT_FALSE(Commands().IsChecked(Command::ToggleStatusBar));
    // The ribbon was not touched and serves as the counterpart: only the bar that was switched off
    // may come back hidden.
    EXPECT_TRUE(Commands().IsChecked(Command::ToggleRibbon));
}

TEST_F(StartupTest, AMinimisedStartOffersNoViewChooser)
{
    ASSERT_TRUE(Start({"-x" + CreateDatabase("test")}));
    ASSERT_TRUE(Exit());
    // Written while the program is down, so that nothing it stores on its way out can replace the
    // setting.
    OXInitFile settings;
    settings.CreateSection("Startup");
    settings.WriteBool("StartMinimized", true);
    ASSERT_OK(settings.Commit());

    // The chooser is asked for but not announced to the script, and no view is active afterwards:
    // the minimised start has to skip it.
    wantsViewChooser = true;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().isMinimized());
    EXPECT_EQ(ActiveView(), nullptr);
}

TEST_F(StartupTest, TheViewChoosersExitButtonEndsTheProgram)
{
    ASSERT_TRUE(Start({"-x" + CreateDatabase("test")}));
    ASSERT_TRUE(Exit());
    wantsViewChooser = true;
    script.ExpectDialog("Please Select A View", [](QDialog& chooser) {
        EXPECT_EQ(TextOf(chooser, "exit"), "E&xit to Desktop");
        Click(chooser, "exit");
    });
    EXPECT_FALSE(Start());
    EXPECT_EQ(ActiveView(), nullptr);
}

TEST(SingleInstanceTest, TheNextOrganizerRunsOnceTheRunningOneHasGone)
{
    {
        SingleInstance first;
        ASSERT_TRUE(first.Claim());
        // The second claim is made by a temporary while the first still holds; once the block
        // releases that one, the next claim succeeds.
        EXPECT_FALSE(SingleInstance().Claim());
    }
    SingleInstance next;
    EXPECT_TRUE(next.Claim());
    // Sending works here because an instance holds the claim and can receive the request.
    EXPECT_TRUE(SingleInstance::Send(SingleInstance::RaiseRequest));
}

TEST_F(StartupTest, PopupModeIsDrivenThroughTheSocketOfTheOnlyInstance)
{
    SingleInstance first;
    ASSERT_TRUE(first.Claim());
    EXPECT_FALSE(SingleInstance().Claim());

    ASSERT_TRUE(Start({"-p" + CreateDatabase("test")}));
    EXPECT_FALSE(Frame().isVisible());
    // Without this link a request would reach the instance object but not the program. It is made
    // after Start, when the program exists, and before anything is sent.
    QObject::connect(&first, &SingleInstance::Requested, &App(), &OXApp::HandleRequest);
    // One message carries three lines. An unknown number and a line that is no command must not
    // keep the last line from ending the program.
    ASSERT_TRUE(SingleInstance::Send("command 12345\nnonsense\ncommand 839"));
    // The request comes through the socket, so events have to run before it takes effect.
    EXPECT_TRUE(QTest::qWaitFor([this] { return App().HasExited(); }));
}

TEST_F(StartupTest, AnotherProgramRaisesTheFrameAndAsksForATickAtOnce)
{
    ASSERT_TRUE(Start({"-x" + CreateDatabase("test")}));
    Frame().showMinimized();
    App().HandleRequest(SingleInstance::RaiseRequest);
    EXPECT_FALSE(Frame().isMinimized());

    const PackedDateTime due = TestNow.WithMinute(TestNow.Minute() + 1);
    EditEntry(CurrentDatabase(), AddSchedule(CurrentDatabase(), "Dentist", due),
              [due](EntryRecord& record) { record.alarmMinute = due.Minute(); });
    // Only sets the clock, without a tick, so the alarm stays silent until the request below
    // brings one.
    Clock::Set(due);
    script.ExpectDialog("Kelvane Organizer Alarm", [](QDialog& alarm) { Click(alarm, "ok"); });
    App().HandleRequest("5040");
    // Checked without any waiting: the alarm has to ring inside HandleRequest.
    EXPECT_TRUE(script.IsFinished());
}

TEST_F(StartupTest, OffersToExitForANewerCopy)
{
    EXPECT_EQ(GetFileVersion(QCoreApplication::applicationFilePath()).toString(), ProductVersion());

    // Tells the start where an installed copy is to be looked for; the files written below play
    // that copy, with a version label among other bytes.
    ASSERT_OK(ProfileFile::System().WriteString(text::ProductName, "Path", Paths::DataDirectory()));
    // Version 2.0.9 is older than the running program, so this start passes without a message. The
    // later 2.10.0 is newer, and accepting the offer makes Start return false.
    ASSERT_OK(WriteFile(TestPath("kelvane"), "code" + VersionLabel() + "2.0.9"));
    ASSERT_TRUE(Start({"-x" + CreateDatabase("test")}));

    ASSERT_OK(WriteFile(TestPath("kelvane"), "code" + VersionLabel() + "2.10.0"));
    script.ExpectMessage("An updated version of Kelvane Organizer exists in " + Paths::DataDirectory(), Answer::Yes);
    EXPECT_FALSE(Start());
}

} // namespace
