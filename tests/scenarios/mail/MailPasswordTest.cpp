/*
 * Checks where the mail password is kept: in a secret store run as a separate process, or nowhere
 * when there is none, but not readable in the settings file. A MailBridge with its own bus
 * connection stands for one run of the program, and the drivers of all runs add their logins to
 * one shared list. Tests queue the login dialog before sending and then compare the store's output
 * lines, the settings text and the list of logins.
 */
#include "comm/mail/MailBridge.h"
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "support/DialogScript.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <QProcess>
#include <QTest>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int PatienceMilliseconds = 10000;
// The start of the line that the store prints for a password kept for ann; tests append the
// password they expect.
constexpr char StoredAnn[] = "stored application=org.kelvane.Organizer;key=External Email/ann: ";

/// A mail system that takes one password, and remembers every login that it was given.
class RecordingDriver : public MailDriver {
public:
    // Only a reference is kept, so the list must outlive the driver.
    explicit RecordingDriver(QStringList& passwords)
        : m_passwords(passwords)
    {
    }

    bool NeedsLogin() const override { return true; }

    Result Send(const OutgoingMail&, const MailLogin& login) override
    {
        // Recorded before the password is judged, so refused attempts appear in the list as well.
        m_passwords << login.name + ':' + login.password;
        return login.password == "secret" || login.password == "old" ? Result::Ok : Result::LoginRefused;
    }

private:
    QStringList& m_passwords;
};

class MailPassword : public testing::Test {
protected:
    void TearDown() override
    {
        // Some tests start no store or have already stopped it, so there may be nothing to kill.
        if (store.state() != QProcess::NotRunning) {
            store.kill();
            store.waitForFinished();
        }
        EXPECT_TRUE(script.IsFinished());
    }

    void StartStore(const QStringList& options = {})
    {
        store.start(PeerProgram("secret-service"), QStringList{bus.Address()} + options);
        // Waiting for this line means that a bridge made afterwards meets a store that is up. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(NextLine(), "ready");
    }

    /// The store's next line, while this program goes on answering the bus.
    QString NextLine()
    {
        // After ten seconds without a line the result is "(nothing)", which makes a failed
        // comparison readable.
        const bool arrived = QTest::qWaitFor([this] { return store.canReadLine(); }, PatienceMilliseconds);
        return arrived ? QString::fromUtf8(store.readLine()).trimmed() : QString("(nothing)");
    }

    /// A run of the program: a mail bridge of its own on the bus.
    std::unique_ptr<MailBridge> Run()
    {
        // The counter gives every run a connection name of its own: run1, run2 and so on.
        return std::make_unique<MailBridge>(std::make_unique<RecordingDriver>(logins),
                                            bus.Connect(QString("run%1").arg(++runs)));
    }

    void ExpectLogin(const QString& name, const QString& password, const QString& shownName = {})
    {
        // shownName is what the dialog must already offer, which is nothing by default. The values
        // are captured by copy because the handler runs later, when this call has returned.
        script.ExpectDialog("External Mail Login", [=](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "name"), shownName);
            Type(dialog, "name", name);
            Type(dialog, "password", password);
            Click(dialog, "ok");
        });
    }

    static Result Send(MailBridge& bridge)
    {
        return bridge.SendSilently(EntryType::Note, {"bo@example.org"}, "Lunch", {});
    }

    static QString SettingsText() { return QString::fromUtf8(ReadFile(OXInitFile::SettingsFileName()).ValueOr({})); }

    DialogScript script;
    PrivateBus bus;
    QProcess store;
    // Shared by the drivers of all runs. The bridges are local to the test bodies, so they are
    // gone before this member is.
    QStringList logins;
    int runs = 0;
};

} // namespace

TEST_F(MailPassword, GoesToTheSecretStoreAndIsReadFromThereInTheNextRun)
{
    StartStore();
    const auto first = Run();
    ExpectLogin("ann", "secret");
    ASSERT_OK(Send(*first));
    EXPECT_EQ(NextLine(), QString(StoredAnn) + "secret");
    EXPECT_THAT(SettingsText().toStdString(), HasSubstr("ann"));
    EXPECT_THAT(SettingsText().toStdString(), Not(HasSubstr("secret")));

    // No login dialog is queued for this run, so the password has to come from the store.
    ASSERT_OK(Send(*Run()));
    // A name that the store holds no password for is asked for again, and the login typed then is kept.
    ASSERT_OK(WriteSettingString("External Email", "Name", "bo"));
    ExpectLogin("cy", "secret", "bo");
    ASSERT_OK(Send(*Run()));
    EXPECT_EQ(NextLine(), "stored application=org.kelvane.Organizer;key=External Email/cy: secret");
    EXPECT_EQ(ReadSettingString("External Email", "Name"), "cy");
    EXPECT_THAT(logins, ElementsAre("ann:secret", "ann:secret", "cy:secret"));
}

TEST_F(MailPassword, WithoutASecretStoreIsAskedForOncePerRunAndKeptNowhere)
{
    const auto first = Run();
    ExpectLogin("ann", "secret");
    ASSERT_OK(Send(*first));
    // The same bridge sends again with no further dialog queued: within one run the login is
    // remembered.
    ASSERT_OK(Send(*first));
    EXPECT_THAT(SettingsText().toStdString(), Not(HasSubstr("secret")));

    // A refused password is asked for again, and what is typed then serves that mail only.
    const auto second = Run();
    ExpectLogin("ann", "wrong", "ann");
    ExpectLogin("ann", "secret", "ann");
    ASSERT_OK(Send(*second));
    ExpectLogin("ann", "secret", "ann");
    ASSERT_OK(Send(*second));
    // The first run logs in twice with one typed password. In the second run "wrong" is refused
    // and "secret" gets the mail through, yet the next mail starts with "wrong" again, is refused
    // and asks once more.
    EXPECT_THAT(logins, ElementsAre("ann:secret", "ann:secret", "ann:wrong", "ann:secret", "ann:wrong", "ann:secret"));
}

TEST_F(MailPassword, AnOldScrambledPasswordLeavesTheSettingsFile)
{
    // "old", each byte stored after a pad of 0x11 and xor-ed with it.
    const QString scrambled = "117e117d1175";
    for (const bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "with a store" : "without a store");
        // Written anew in each round, since the previous round has removed the scrambled value
        // from the file.
        OXInitFile settings;
        settings.CreateSection("External Email");
        settings.WriteString("Name", "ann");
        settings.WriteString("PW", scrambled);
        ASSERT_OK(settings.Commit());
        if (withStore)
            StartStore();

        // Making the bridge is enough to move the password; the file and the store are checked
        // before anything is sent.
        const auto run = Run();
        EXPECT_THAT(SettingsText().toStdString(), Not(HasSubstr(scrambled.toStdString())));
        if (withStore)
            EXPECT_EQ(NextLine(), QString(StoredAnn) + "old");
        ASSERT_OK(Send(*run));
        // Taking the entry out leaves the list empty for the next round.
        EXPECT_EQ(logins.takeLast(), "ann:old");
        // Without this the store of the first round would still answer in the second, which is
        // meant to run without one.
        store.kill();
        store.waitForFinished();
    }
}

TEST_F(MailPassword, ALockedStoreIsUnlockedByItsOwnQuestion)
{
    StartStore({"locked"});
    ExpectLogin("ann", "secret");
    ASSERT_OK(Send(*Run()));
    // The store reports its own prompt before it reports the password as stored, so the two lines
    // must be read in this order.
    EXPECT_EQ(NextLine(), "prompted");
    EXPECT_EQ(NextLine(), QString(StoredAnn) + "secret");
    // The second run needs no login dialog, as the only one queued was used by the first.
    ASSERT_OK(Send(*Run()));
    EXPECT_THAT(logins, ElementsAre("ann:secret", "ann:secret"));
}
