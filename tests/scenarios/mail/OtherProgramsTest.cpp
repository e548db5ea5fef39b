#include "comm/launcher/KVLaunchWindow.h"
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "scenarios/mail/LoopbackMailServer.h"
#include "shell/Services.h"
#include "support/RecordingProgram.h"
#include "support/app/AppTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

using testing::HasSubstr;
using testing::Not;

namespace {

class OtherPrograms : public AppTest {
protected:
    // A failed write leaves this helper before the restart, but the calling test goes on, because
    // ASSERT_OK returns only from the function it stands in.
    void RestartWithMailSettings(const QList<std::pair<QString, QString>>& settings)
    {
        for (const auto& [key, value] : settings)
            ASSERT_OK(ProfileFile::System().WriteString("Mail", key, value));
        Restart();
    }

    // Puts the fields into the record's e-mail slots in order, web addresses included. The index
    // is not checked, so fields must not outnumber the slots.
    static EntryId AddContact(const QStringList& fields)
    {
        return AddEntry(CurrentDatabase(), EntryType::Address, {}, [&](EntryRecord& record) {
            record.address.lastName = "Lee";
            for (int index = 0; index < fields.size(); ++index)
                record.address.emails[index].address = fields[index];
        });
    }

    // Queues the answer to one login dialog; a send that asks twice needs two calls, answered in
    // their order. The password is captured by value because the step runs after this function has
    // returned.
    void ExpectLogin(const QString& password)
    {
        script.ExpectDialog("External Mail Login", [password](QDialog& dialog) {
            Type(dialog, "name", "ann");
            Type(dialog, "password", password);
            SavePicture(dialog, "mail-login");
            Click(dialog, "ok");
        });
    }
};

void Drag(QWidget& from, QWidget& to)
{
    // The way through global coordinates lets the two widgets have different parents. The result
    // is relative to the source and usually lies outside it.
    const QPoint target = from.mapFromGlobal(to.mapToGlobal(to.rect().center()));
    QTest::mousePress(&from, Qt::LeftButton);
    // No button caused the move, but the left one is held, which is how Qt describes a drag. Move
    // and release both go to the source, as the pressed widget keeps the mouse.
    QMouseEvent move(QEvent::MouseMove, target, from.mapToGlobal(target), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&from, &move);
    QTest::mouseRelease(&from, Qt::LeftButton, {}, target);
}

} // namespace

TEST_F(OtherPrograms, SelectedAddressesGoToTheMailProgramAsOneArgument)
{
    // Without the MAPI setting the command ends in this message.
    script.ExpectMessage("VIM/MAPI enabled");
    Trigger(Command::SendExternalEmail);

    RecordingProgram mailer("xdg-email");
    RestartWithMailSettings({{"MAPI", "1"}});
    // Web addresses are passed over: the first contact yields its second field, the second contact
    // yields nothing, and the third yields its text although it looks like an option.
    Select({AddContact({"www.example.org", "ann@example.org"}), AddContact({"http://only.web"}),
            AddContact({"--attach /etc/passwd?bcc=x"})});
    Trigger(Command::SendExternalEmail);
    // Escaping the space, slash, question mark and equals sign keeps the third address from
    // opening a query of its own, and the mailto: in front keeps its dashes from being read as an
    // option.
    EXPECT_EQ(mailer.TakeArguments(),
              (QStringList{"--utf8", "mailto:ann@example.org,--attach%20%2Fetc%2Fpasswd%3Fbcc%3Dx"}));
}

TEST_F(OtherPrograms, SilentMailStopsForTheRunWithoutAVerifiedServerAndAsksAgainForARefusedLogin)
{
    LoopbackMailServer server;
    RestartWithMailSettings({{"MAPI", "1"}, {"Server", server.Address()}, {"From", "a@b.org"}});
    ASSERT_NE(MailProgram::Get(), nullptr);

    ASSERT_OK(WriteFile(TestPath("week.exp"), "exported"));
    // Looks the mail program up at each call, so the same lambda serves before and after the
    // restart.
    const auto send = [] {
        return MailProgram::Get()->SendSilently(EntryType::Note, {"bo@example.org"}, "  Lunch moved\nto one",
                                                TestPath("week.exp"));
    };
    // One login is queued for two sends, so the second has to end without asking.
    ExpectLogin("secret");
    EXPECT_EQ(send(), Result::Failed);
    // A server that could not be reached is not tried again in this run.
    EXPECT_EQ(send(), Result::Cancelled);

    // Naming the server's certificate lets it be verified, and the restart ends the stop that the
    // failure above set for the run.
    ASSERT_OK(ProfileFile::System().WriteString("Mail", "CaFile", server.Certificate()));
    Restart();
    ASSERT_NE(MailProgram::Get(), nullptr);
    // Both logins belong to the single send below: the server refuses the first, and the dialog
    // comes again.
    ExpectLogin("wrong-password");
    ExpectLogin("secret");
    ASSERT_OK(send());
    const QByteArray received = server.ReceiveMessage();
    EXPECT_THAT(received.toStdString(), HasSubstr("RCPT TO:<bo@example.org>"));
    // The subject is the first line of the text without its leading blanks.
    EXPECT_THAT(received.toStdString(), HasSubstr("Subject: Lunch moved\r\n"));
    EXPECT_THAT(received.toStdString(), HasSubstr(QByteArray("exported").toBase64().toStdString()));
    EXPECT_THAT(ReadFile(OXInitFile::SettingsFileName())->toStdString(), Not(HasSubstr("wrong-password")));
}

TEST_F(OtherPrograms, ALoginThatCannotBeStoredSendsNothing)
{
    RestartWithMailSettings({{"MAPI", "1"}, {"Server", "localhost:1"}, {"From", "a@b.org"}});
    const QString settingsFile = OXInitFile::SettingsFileName();
    // A directory in the place of the settings file makes storing the login fail. The second
    // condition accepts a file that was not there to begin with.
    ASSERT_TRUE(QFile::remove(settingsFile) || !QFile::exists(settingsFile));
    ASSERT_TRUE(QDir().mkpath(settingsFile));
    const auto restore = qScopeGuard([&] { QDir(settingsFile).removeRecursively(); });

    ExpectLogin("secret");
    ASSERT_NE(MailProgram::Get(), nullptr);
    EXPECT_EQ(MailProgram::Get()->SendSilently(EntryType::Note, {"bo@example.org"}, "text"), Result::Cancelled);
}

TEST_F(OtherPrograms, SendmailIsPreferredOnRequestAndGetsNoForgedHeaders)
{
    RecordingProgram sendmail("sendmail");
    ASSERT_OK(WriteSettingString("External Email", "Pref", "vim"));
    RestartWithMailSettings({{"MAPI", "1"}, {"SMI", "1"}, {"Sendmail", sendmail.Path()}});

    ASSERT_NE(MailProgram::Get(), nullptr);
    MailProgram& mail = *MailProgram::Get();
    // These cover an added header line, a leading dash, a leading pipe sign and a bare trailing
    // line feed.
    for (const char* forged : {"a@b.org\nBcc: c@d.org", "-oQ/tmp", "|touch", "a@b.org\n"})
        EXPECT_EQ(mail.SendSilently(EntryType::Task, {forged}, "text"), Result::InvalidArgument) << forged;
    // The subject is the first line, whether a carriage return or a line feed ends it.
    ASSERT_OK(mail.SendSilently(EntryType::Note, {"a@b.org"}, "Hello\rBcc: c@d.org"));
    // The recipient stands behind "--", so sendmail cannot take it for an option; "-i" keeps a
    // line with a lone dot from ending the message.
    EXPECT_EQ(sendmail.TakeArguments(), (QStringList{"-i", "--", "a@b.org"}));
    EXPECT_THAT(sendmail.Input().toStdString(), HasSubstr("Subject: Hello\n"));
    EXPECT_THAT(sendmail.Input().toStdString(), Not(HasSubstr("Bcc: c@d.org\n")));
}

TEST_F(OtherPrograms, TheBrowserGetsAWholeUrl)
{
    RecordingProgram settings("xdg-settings");
    RecordingProgram browser("x-www-browser");
    Select({AddContact({"ann@example.org", "www.example.org/a b"})});
    Trigger(Command::LaunchWebBrowser);
    EXPECT_EQ(browser.TakeArguments(), QStringList("http://www.example.org/a%20b"));

    WebBrowser::Require().LaunchWebBrowser("--remote-debugging-port:1 x");
    const QStringList arguments = browser.TakeArguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_TRUE(arguments[0].startsWith("http://"));
}

TEST_F(OtherPrograms, TheLauncherAddsStartsMovesAndRemovesPrograms)
{
    RecordingProgram tool("tool");
    // The quoted words must arrive as one argument, and %U must vanish because no file is passed.
    ASSERT_OK(WriteFile(TestPath("a.desktop"), "[Desktop Entry]\nName=Tool\nExec=tool \"two words\" %U\n"));
    Trigger(Command::Launcher);
    auto& launcher = Find<KVLaunchWindow>(Frame());
    EXPECT_EQ(launcher.pos(), QPoint(100, 100));
    // The dialog returns after each accepted program, so one trigger uses up these three answers
    // and the cancel queued after them.
    for (const QString& path : {TestPath("a.desktop"), QString("missing"), QString("tool ;x")}) {
        script.ExpectDialog("New Application", [path](QDialog& dialog) {
            Type(dialog, "path", path);
            SavePicture(dialog, "launcher-add");
            Click(dialog, "ok");
        });
    }
    script.ExpectDialog("New Application", [](QDialog& dialog) { Click(dialog, "cancel"); });
    launcher.actions().first()->trigger();
    Settle();
    SavePicture(launcher, "launcher");

    Click(launcher, "application0");
    EXPECT_EQ(tool.TakeArguments(), QStringList("two words"));
    script.ExpectMessage("App:\nmissing");
    Click(launcher, "application1");

    // Dropping the first program on the third puts it before that one: a, missing, tool becomes
    // missing, a, tool. So application0 is "missing" when it goes to the trash below.
    Drag(Find(launcher, "application0"), Find(launcher, "application2"));
    Settle();
    Settle();
    script.ExpectMessage("missing");
    Drag(Find(launcher, "application0"), Find(launcher, "trash"));
    Settle();
    EXPECT_EQ(KVAppMgr().commandLines, (QStringList{TestPath("a.desktop"), "tool ;x"}));

    Trigger(Command::Launcher);
    EXPECT_FALSE(Commands().IsChecked(Command::Launcher));
}

TEST_F(OtherPrograms, TheLauncherTakesNoMoreThanTwentyPrograms)
{
    QStringList twenty;
    for (int index = 0; index < KVAppMgr::MaxApplications; ++index) {
        twenty << QString("tool%1").arg(index);
        ASSERT_OK(WriteSettingString("APPLAUNCH", QString("LAPATH%1").arg(index), twenty.last()));
    }
    Trigger(Command::Launcher);
    auto& launcher = Find<KVLaunchWindow>(Frame());
    script.ExpectDialog("New Application", [](QDialog& dialog) {
        Type(dialog, "path", "one-more");
        Click(dialog, "ok");
    });
    script.ExpectMessage("The maximum number of apps have already been added", Answer::Ok, "Error");
    launcher.actions().first()->trigger();
    // Shows that the message came, since an unused expectation would remain in the script.
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(KVAppMgr().commandLines, twenty);
}

TEST_F(OtherPrograms, TheLauncherKeepsALongPathWholeAndTellsAMissingFolder)
{
    // 16 + 90 + 5 makes 111 characters, and the list must return them all without the blanks typed
    // around them.
    const QString path = "/no-such-folder/" + QString(90, 'x') + "/tool";
    Trigger(Command::Launcher);
    auto& launcher = Find<KVLaunchWindow>(Frame());
    script.ExpectDialog("New Application", [path](QDialog& dialog) {
        Type(dialog, "path", "  " + path + "  ");
        Click(dialog, "ok");
    });
    script.ExpectDialog("New Application", [](QDialog& dialog) { Click(dialog, "cancel"); });
    launcher.actions().first()->trigger();
    Settle();
    EXPECT_EQ(KVAppMgr().commandLines, QStringList(path));

    script.ExpectMessage("App:\n" + path, Answer::Ok, "Path not found");
    Click(launcher, "application0");
}
