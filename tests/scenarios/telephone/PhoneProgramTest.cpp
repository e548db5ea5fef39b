/*
 * Exchanges calls with a telephone program that runs as its own process on a private bus. Report
 * has that program send an event, which the server acts on in ProcessCommands; commands going the
 * other way come back as lines beginning with got. The program's output is one ordered stream, so
 * its lines have to be read in turn, and an unread command would turn up where another line is
 * expected. Outgoing calls start from DialNumber, whose window is answered by a callback queued on
 * the script beforehand.
 */
#include "comm/telephone/PhoneProgram.h"
#include "comm/dde/OXPCPhoneDdeServer.h"
#include "comm/telephone/Dialling.h"
#include "engine/settings/OXInitFile.h"
#include "scenarios/entry/EntryScenario.h"
#include "support/PrivateBus.h"
#include "ui/KVPreferences.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>

namespace {

constexpr char TelephoneService[] = "TestPhone";
constexpr int PatienceMilliseconds = 10000;

/// The telephone program of these tests runs as a program of its own on the test's bus.
class PhoneProgramCalls : public EntryScenario {
protected:
    void SetUp() override
    {
        EntryScenario::SetUp();
        Preferences().SetLocalAreaCode("503");
        Preferences().SetDialMethod(DialMethod::Dde);
        WriteDialerSettings({{"Server", TelephoneService}});
        ASSERT_TRUE(server.Register());
        PhoneProgram::Install(&program);
        address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
        EditEntry(CurrentDatabase(), address,
                  [](EntryRecord& record) { record.address.phones[0].SetNumber("(503) 555-0100", "503"); });
    }

    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before the
        // member is destroyed.
        PhoneProgram::Install(nullptr);
        if (telephone.state() != QProcess::NotRunning) {
            // The end of its input tells the program to finish, and it must do so while the bus
            // still exists.
            telephone.closeWriteChannel();
            EXPECT_TRUE(telephone.waitForFinished());
        }
        EntryScenario::TearDown();
    }

    static void WriteDialerSettings(const QList<std::pair<QString, QString>>& values)
    {
        OXInitFile settings;
        settings.CreateSection("DDE Dialer");
        for (const auto& [key, value] : values)
            settings.WriteString(key, value);
        ASSERT_OK(settings.Commit());
    }

    void StartTelephone(const QString& service = TelephoneService)
    {
        telephone.start(PeerProgram("phone-program"), {bus.Address(), service});
        ASSERT_EQ(NextLine(), "ready");
    }

    /// The telephone program's next line, while this program serves what it asks meanwhile.
    QString NextLine()
    {
        const bool arrived = QTest::qWaitFor([this] { return telephone.canReadLine(); }, PatienceMilliseconds);
        return arrived ? QString::fromUtf8(telephone.readLine()).trimmed() : QString("(nothing)");
    }

    /// The telephone program reports an event of a call.
    void Report(const QByteArray& event)
    {
        telephone.write(event + '\n');
        // This also shows that no command came before the event: a got line would be read here
        // instead.
        EXPECT_EQ(NextLine(), "sent") << event.toStdString();
    }

    static QStringList Items(QDialog& dialog, const QString& name)
    {
        QStringList items;
        const auto& list = Find<QListWidget>(dialog, name);
        for (int row = 0; row < list.count(); ++row)
            items << list.item(row)->text();
        return items;
    }

    // Declared first because the server and the program connect through it while they are
    // constructed, and so it is destroyed after them.
    PrivateBus bus;
    OXPCPhoneDdeServer server{bus.Connect("organizer")};
    PhoneProgram program{bus.Connect("organizer-commands")};
    QProcess telephone;
    EntryId address = 0;
};

} // namespace

TEST_F(PhoneProgramCalls, ACallRingsIsAnsweredWithTheCallerPickedLoggedAndCleared)
{
    StartTelephone();
    Report(R"([CallRinging ("17","5035550100","CALLER","")])");
    // The same call again, written as the telephone program may: lower case, unquoted, separated by blanks.
    Report("[callringing (17 5035550100 CALLER)]");
    Report(R"([NameReceived ("17","ANN AT MILLS")])");

    script.ExpectDialog("CALL RINGING", [this](QDialog& ringing) {
        EXPECT_EQ(ringing.windowTitle(), "Kelvane Organizer 2.1: Inter-Tel Axxessory Connect CALL RINGING");
        EXPECT_EQ(TextOf(ringing, "callerNumber"), "5035550100");
        // 5035550100 matches the stored (503) 555-0100. The match is preselected, so answerLog
        // takes Ann Lee as the caller without a choice being made.
        EXPECT_THAT(Items(ringing, "callers"), testing::ElementsAre("(503) 555-0100\tLee, Ann", "None of the above."));
        EXPECT_EQ(Find<QListWidget>(ringing, "callers").currentRow(), 0);
        // The next tick works off the events that came meanwhile: the second ring opens nothing.
        server.ProcessCommands();
        EXPECT_EQ(TextOf(ringing, "callerName"), "ANN AT MILLS");
        SavePicture(ringing, "call-ringing");
        Click(ringing, "answerLog");
    });
    // The first ring opens the dialog inside this call, and the callback calls ProcessCommands
    // again while it is open, so the server has to cope with being entered twice.
    server.ProcessCommands();
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(NextLine(), R"(got [AnswerCall ("17")])");
    EXPECT_EQ(NextLine(), R"(got [ModifyCall ("17","5035550100","Ann Lee","")])");
    ASSERT_NE(server.FindCall("17"), nullptr);

    // The log dialog is held on to across the clearing of the call, which must forget the call but
    // leave the open log to be saved.
    OXEntryModify& log = TopDialog();
    Report(R"([CallCleared ("17","5035550100","","","")])");
    server.ProcessCommands();
    EXPECT_EQ(server.FindCall("17"), nullptr);

    const EntryRecord logged = Stored(Save(log));
    EXPECT_TRUE(logged.incoming);
    EXPECT_EQ(logged.call.name, "Lee, Ann");
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Number), "(503) 555-0100");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), testing::ElementsAre(logged.id));
}

TEST_F(PhoneProgramCalls, ACallClearedWhileItRingsClosesTheDialogAndIsNotAnswered)
{
    StartTelephone();
    Report(R"([CallRinging ("8","2065550199","","")])");
    script.ExpectDialog("CALL RINGING", [this](QDialog& ringing) {
        EXPECT_THAT(Items(ringing, "callers"), testing::ElementsAre("Caller is not yet in the database."));
        // Reported while the dialog is open; nothing is clicked, so only the clearing can close
        // it.
        Report(R"([CallCleared ("8","2065550199","","","")])");
        server.ProcessCommands();
        EXPECT_FALSE(ringing.isVisible());
    });
    server.ProcessCommands();
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(server.FindCall("8"), nullptr);
    // Nothing was sent to the telephone program: its next line is the answer to this event.
    Report("[CallConnected (9)]");
}

TEST_F(PhoneProgramCalls, ACallSentToVoiceMailIsDivertedToTheSetUpDestination)
{
    WriteDialerSettings({{"VoiceMailDivertDest", "4400"}, {"VoiceMailDivertOut", "9"}});
    StartTelephone();
    Report(R"([CallRinging ("5","5035550100","<img src=x>","")])");
    script.ExpectDialog("CALL RINGING", [](QDialog& ringing) {
        // With plain text the label shows the caller's name literally; QLabel's automatic format
        // would take the tag for rich text.
        EXPECT_EQ(Find<QLabel>(ringing, "callerName").textFormat(), Qt::PlainText);
        Click(ringing, "voiceMail");
    });
    server.ProcessCommands();
    EXPECT_EQ(NextLine(), R"(got [DivertCall ("5","4400","9","")])");
    EXPECT_EQ(server.FindCall("5"), nullptr);
}

TEST_F(PhoneProgramCalls, ADialledAddressIsLoggedWithItsOwnTextsAndStoredTextCannotAddACommand)
{
    StartTelephone();
    // The quotes and brackets in this name would end the DialNumber command and begin a Hangup if
    // they were passed on as they stand.
    EditEntry(CurrentDatabase(), address,
              [](EntryRecord& record) { record.address.firstName = R"(Ann")] [Hangup (")"; });
    OXEntry called = ReadEntry(CurrentDatabase(), address);
    script.ExpectDialog("Dialing via", [](QDialog& dialing) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialing.isVisible(); }, PatienceMilliseconds));
    });
    EXPECT_TRUE(
        DialNumber({.dialString = "9,5035550100\"]", .entry = &called, .phone = &called.Record().address.phones[0]},
                   MainWindow()));
    // Without its quotes the name stays inside one quoted argument, where the brackets are mere
    // text. The dial string loses both its quote and its bracket.
    EXPECT_EQ(NextLine(), R"(got [DialNumber ("","9,5035550100","Ann)] [Hangup ( Lee","")])");

    // The log takes name and number from the dialled address, not EXT 204 from the event.
    Report(R"([LogCall ("21","5035550100","EXT 204","","")])");
    server.ProcessCommands();
    const EntryRecord logged = Stored(Save(TopDialog()));
    EXPECT_FALSE(logged.incoming);
    // The log keeps the name as it is stored: only the command to the telephone program loses its quotes.
    EXPECT_EQ(logged.call.name, R"x(Lee, Ann")] [Hangup (")x");
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Number), "(503) 555-0100");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), testing::ElementsAre(logged.id));
}

TEST_F(PhoneProgramCalls, ATelephoneProgramThatIsNotRunningIsStartedWithoutAShellAndDialledAgain)
{
    // The blank and the semicolon test the splitting of LaunchCmd: the quoted name must arrive as
    // one argument for the file to appear under it.
    const QString record = TestPath("dialled; touch");
    WriteDialerSettings(
        {{"Launch", "1"},
         {"LaunchCmd",
          QString("\"%1\" %2 %3 \"%4\"").arg(PeerProgram("phone-program"), bus.Address(), TelephoneService, record)}});
    script.ExpectDialog("Dialing via", [](QDialog& dialing) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialing.isVisible(); }, PatienceMilliseconds));
    });
    EXPECT_TRUE(DialNumber({.dialString = "5550100"}, MainWindow()));
    // The program started here is not the fixture's process, so its output is read from the file
    // it was told to write.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, PatienceMilliseconds));
    QFile dialled(record);
    ASSERT_TRUE(dialled.open(QIODevice::ReadOnly));
    EXPECT_EQ(dialled.readAll(), R"(got [DialNumber ("","5550100","","")])");
}

TEST_F(PhoneProgramCalls, WithoutTheTelephoneProgramTheDialogSaysSoAndTheCallMayStillBeLogged)
{
    script.ExpectDialog("Dialing via", [](QDialog& dialing) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return TextOf(dialing, "status").startsWith("Unable"); }, 5000));
        EXPECT_EQ(TextOf(dialing, "status"), "Unable to execute Inter-Tel Axxessory Connect.");
        SavePicture(dialing, "dialing-program");
        Click(dialing, "logCall");
    });
    // Choosing to log counts as success for DialNumber, though nothing was dialled. The seven
    // digits are logged with the local area code 503 in front.
    EXPECT_TRUE(DialNumber({.dialString = "5550100"}, MainWindow()));
    const EntryRecord logged = Stored(Save(TopDialog()));
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Number), "(503) 555-0100");
}

TEST_F(PhoneProgramCalls, TheFaxProgramLetsGoOfTheLineWhileANumberIsDialled)
{
    StartTelephone("FAXMNG");
    script.ExpectDialog("Dialing via", [](QDialog& dialing) { Click(dialing, "cancel"); });
    EXPECT_FALSE(DialNumber({.dialString = "5550100"}, MainWindow()));
    // GoIdle comes with the dialling and GoActive after it, even though the call is cancelled.
    EXPECT_EQ(NextLine(), "got GoIdle");
    EXPECT_EQ(NextLine(), "got GoActive");
}
