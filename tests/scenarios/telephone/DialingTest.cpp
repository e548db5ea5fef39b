/*
 * Drives the dialling windows against a fake modem and checks both the texts on screen and the
 * commands the modem received. The fixture stores a local area code and one user dial code, which
 * shape the digits expected after DT. Windows are answered by callbacks that must be queued on the
 * script before the click or command that opens them, so a test reads inside out, with the trigger
 * last. ExpectDialling nests two such callbacks, one for the Phone Dialer and one for the window
 * its dial button opens.
 */
#include "engine/tables/DialCodeTable.h"
#include "engine/tables/StoredTables.h"
#include "os/ProfileFile.h"
#include "scenarios/entry/EntryScenario.h"
#include "support/FakeModem.h"
#include "support/TestUsers.h"
#include "ui/KVPreferences.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

constexpr char Dialled[] = "Number Dialed Successfully";

class Dialing : public EntryScenario {
protected:
    void SetUp() override
    {
        EntryScenario::SetUp();
        // With 206 as the local area, (503) 555-0100 is dialled with 1 and its area code, as
        // 15035550100, while a number typed without an area code stays 5550100.
        Preferences().SetLocalAreaCode("206");
        // Row 0 of the user table is the code that DialCodeTable::FirstUserNumber refers to in the
        // first test. Its text goes in front of the digits unchanged.
        ASSERT_OK(ChangeTable(DialCodeTable(CurrentDatabase(), DialCodeScope::User), [](DialCodeTable& codes) {
            codes.Set(0, {"Outside line", "9,"});
        }));
    }

    static bool ShowsSoon(QDialog& dialog, const QString& status)
    {
        // At most 700 waits of 10 ms, so about seven seconds, ending early on a match. qWait runs
        // the event loop, without which the status could not change.
        for (int wait = 0; wait < 700 && TextOf(dialog, "status") != status; ++wait)
            QTest::qWait(10);
        return TextOf(dialog, "status") == status;
    }

    /// The dialling window waits for the modem to hang up, or gives up on a silent one.
    static bool ClosesSoon(QDialog& dialog)
    {
        for (int wait = 0; wait < 400 && dialog.isVisible(); ++wait)
            QTest::qWait(10);
        return !dialog.isVisible();
    }

    /// Dials what the Phone Dialer offers, and waits for the modem's answer in the dialling window.
    void ExpectDialling(const std::function<void(QDialog&)>& inDialer, const QString& status, const QString& closeWith)
    {
        script.ExpectDialog("Phone Dialer", [=, this](QDialog& dialer) {
            inDialer(dialer);
            script.ExpectDialog("Dialing...", [=](QDialog& dialling) {
                EXPECT_TRUE(ShowsSoon(dialling, status)) << TextOf(dialling, "status").toStdString();
                SavePicture(dialling, "dialing");
                Click(dialling, closeWith);
                EXPECT_TRUE(ClosesSoon(dialling));
            });
            SavePicture(dialer, "phone-dialer");
            Click(dialer, "dial");
        });
        Trigger(Command::Dialer);
        Settle();
    }

    // Each test has a fixture of its own, so recorded commands and a replaced answer function
    // never carry over to the next test.
    FakeModem modem;
};

} // namespace

TEST_F(Dialing, AnAddressIsDialledThroughTheModemAndTheCallLoggedAndLinked)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    EditEntry(CurrentDatabase(), address, [](EntryRecord& record) {
        record.address.phones[0].SetExtension("31");
        // Slot 1 stays empty and the dialler lists only filled slots, so slot 2 becomes row 1 of
        // the list.
        record.address.phones[2].SetNumber("(503) 555-0100", "206");
        record.address.phones[2].dialCode = DialCodeTable::FirstUserNumber;
    });
    Select({address});
    ExpectDialling(
        [](QDialog& dialer) {
            EXPECT_EQ(TextOf(dialer, "name"), "Ann Lee - Northwind Mills");
            auto& phones = Find<QListWidget>(dialer, "phones");
            ASSERT_EQ(phones.count(), 2);
            // The first number has only an extension.
            EXPECT_EQ(TextOf(dialer, "number"), "31");
            EXPECT_TRUE(Find(dialer, "dialExtension").isEnabled());
            phones.setCurrentRow(1);
            EXPECT_EQ(TextOf(dialer, "number"), "(503) 555-0100");
            EXPECT_EQ(TextOf(dialer, "dialCodes"), "Outside line");
        },
        Dialled, "logCall");

    ASSERT_TRUE(modem.WaitForCommands(3));
    // Set up, dial, hang up. The dialled text joins the dial code, the prefix 1 and the digits
    // 5035550100, while the log below keeps the number as the address writes it.
    EXPECT_THAT(modem.commands, testing::ElementsAre("Q0E0V0X4S6=2S11=70", "DT9,15035550100;", "H0"));
    const EntryId call = Save(TopDialog());
    const EntryRecord logged = Stored(call);
    EXPECT_EQ(logged.call.name, "Lee, Ann");
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Number), "(503) 555-0100");
    EXPECT_FALSE(logged.incoming);
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), testing::ElementsAre(call));
}

TEST_F(Dialing, AnExtensionDialledFromTheAddressDialogIsLoggedWithItsNumber)
{
    const EntryId address = AddAddress(CurrentDatabase(), "Ann", "Lee", "Northwind Mills");
    EditEntry(CurrentDatabase(), address, [](EntryRecord& record) {
        record.address.phones[0].SetNumber("(503) 555-0100", "206");
        record.address.phones[0].SetExtension("31");
    });
    OXEntryModify& dialog = Modify(address);
    script.ExpectDialog("Dialing...", [](QDialog& dialling) {
        EXPECT_TRUE(ShowsSoon(dialling, Dialled));
        Click(dialling, "logCall");
        EXPECT_TRUE(ClosesSoon(dialling));
    });
    Perform(dialog, {"#Phone Numbers", "phone1DialExtension"});
    Settle();
    // Only the extension goes to the modem, although the log entry takes the complete number. The
    // filter drops the set-up and hang-up commands.
    EXPECT_EQ(modem.commands.filter("DT"), QStringList({"DT31;"}));
    // The log entry must be a dialog of its own on top, or Save would store the address instead.
    ASSERT_NE(&TopDialog(), &dialog);
    const EntryId call = Save(TopDialog());
    const EntryRecord logged = Stored(call);
    EXPECT_EQ(logged.call.name, "Lee, Ann");
    EXPECT_EQ(logged.call.phone.GetPart(PhonePart::Complete), "(503) 555-0100 x31");
    EXPECT_THAT(CurrentDatabase().LinkedEntries(address), testing::ElementsAre(call));
}

TEST_F(Dialing, LastOffersTheNumberAsTypedSoTheDialCodeIsDialledOnce)
{
    // The first round types the number and the second fetches it with the last button. Had the
    // code been kept with the number, the second round would dial 9,9,5550100.
    for (int round = 0; round < 2; ++round) {
        ExpectDialling(
            [round](QDialog& dialer) {
                if (round == 0)
                    Type(dialer, "number", "555-0100");
                else
                    Click(dialer, "last");
                Choose(dialer, "dialCodes", "Outside line");
            },
            Dialled, "cancel");
    }
    EXPECT_EQ(modem.commands.filter("DT"), QStringList({"DT9,5550100;", "DT9,5550100;"}));
}

TEST_F(Dialing, WithoutAnAddressTheDialerHidesThePhoneListItOwns)
{
    script.ExpectDialog("Phone Dialer", [](QDialog& dialer) {
        // findChild searches only the dialog's descendants, so a hit shows that the dialog is the
        // list's ancestor and will delete it.
        auto* phones = dialer.findChild<QListWidget*>("phones");
        ASSERT_TRUE(phones) << "The list belongs to no window, and is never deleted";
        EXPECT_FALSE(phones->isVisible());
        Click(dialer, "cancel");
    });
    Trigger(Command::Dialer);
}

TEST_F(Dialing, ABusyLineIsSaidAndCancelEndsEvenWhenTheModemFallsSilent)
{
    // An empty answer is silence. The set-up command gets OK, DT5550100; gets BUSY and H0 gets
    // nothing, so the window has to close without a reply to its hang-up.
    modem.answer = [](const QByteArray& command) {
        if (command.startsWith("D"))
            return QByteArray("\r\nBUSY\r\n");
        return command.startsWith("H") ? QByteArray() : QByteArray("\r\nOK\r\n");
    };
    script.ExpectDialog("Phone Dialer", [this](QDialog& dialer) {
        Type(dialer, "number", "555-0100");
        script.ExpectDialog("Dialing...", [](QDialog& dialling) {
            // Checked before ShowsSoon runs the event loop, while no result has come in yet.
            EXPECT_FALSE(Find(dialling, "logCall").isEnabled());
            EXPECT_TRUE(ShowsSoon(dialling, "Busy..."));
            // The attempt may be logged too.
            EXPECT_TRUE(Find(dialling, "logCall").isEnabled());
            Click(dialling, "cancel");
            EXPECT_TRUE(ClosesSoon(dialling));
        });
        Click(dialer, "dial");
    });
    Trigger(Command::Dialer);
    Settle();
    EXPECT_EQ(modem.commands.last(), "H0");
    EXPECT_EQ(Preferences().GetLastDialedNumber(), "555-0100");
}

TEST_F(Dialing, APortWithNoModemBehindItIsSaidInTheWindowAfterAWhile)
{
    // Even the set-up command stays unanswered, so the message comes from a timeout that must fit
    // in the seven seconds ShowsSoon allows.
    modem.answer = [](const QByteArray&) { return QByteArray(); };
    ExpectDialling([](QDialog& dialer) { Type(dialer, "number", "555-0100"); },
                   "Unable to initialize port.  Check port setting or disable other applications that may be using "
                   "the comm port.",
                   "cancel");
}

TEST_F(Dialing, APortThatCannotBeOpenedIsSaidInTheWindow)
{
    Preferences().SetDialMethod(DialMethod::Com2);
    ASSERT_OK(ProfileFile::System().WriteString("Serial Ports", "Com2", TestPath("no-modem")));
    ExpectDialling([](QDialog& dialer) { Type(dialer, "number", "555-0100"); },
                   "Unable to initialize port.  Check port setting or disable other applications that may be using "
                   "the comm port.",
                   "cancel");
    // No command reached the modem, which tells this failure from the silent port above that shows
    // the same text.
    EXPECT_TRUE(modem.commands.isEmpty());
}

TEST_F(Dialing, WithoutAnAddressTheFieldsReachDownBesideTheKeypad)
{
    script.ExpectDialog("Phone Dialer", [](QDialog& dialer) {
        const auto& codes = Find<QComboBox>(dialer, "dialCodes");
        const auto& lowestKey = Find<QToolButton>(dialer, "key#");
        const int fieldsEnd = codes.mapTo(&dialer, codes.rect().bottomLeft()).y();
        const int keypadEnd = lowestKey.mapTo(&dialer, lowestKey.rect().bottomLeft()).y();
        // Half a key is the tolerance: with a key 30 pixels high, edges 14 apart pass and 15 apart
        // fail.
        EXPECT_LT(std::abs(keypadEnd - fieldsEnd), lowestKey.height() / 2);
        Click(dialer, "cancel");
    });
    Trigger(Command::Dialer);
}

TEST_F(Dialing, TheSpeedDialListNeedsWholeRowsAndItsNumbersAreDialledAsStored)
{
    script.ExpectDialog("Speed Dial List", [this](QDialog& list) {
        Type(list, "name1", "Ann & Co #1$");
        Type(list, "number1", "555-0100");
        Type(list, "name3", "Half a row");
        // Row 3 has a name but no number, so OK is refused, the dialog stays open and the focus
        // goes to the missing field. With the name emptied the whole row is blank, which is
        // allowed.
        script.ExpectMessage("Both name and phone number must exist for item  #3.");
        Click(list, "ok");
        EXPECT_EQ(list.focusWidget()->objectName(), "number3");
        Type(list, "name3", "");
        SavePicture(list, "speed-dial-list");
        Click(list, "ok");
    });
    Trigger(Command::SpeedDialList);

    QMenu* menu = Menus().Menu(MenuId::SpeedDial);
    // Qt emits this before a menu opens; emitting it by hand brings the actions up to date without
    // showing the menu.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* first = menu->actions().first();
    // A single & would mark a shortcut letter, so it is doubled for the menu. The dialog further
    // down still shows the name with one.
    EXPECT_EQ(first->text(), "Ann && Co #1$\t555-0100");

    script.ExpectDialog("Dialing...", [](QDialog& dialling) {
        EXPECT_TRUE(ShowsSoon(dialling, Dialled));
        Click(dialling, "cancel");
        EXPECT_TRUE(ClosesSoon(dialling));
    });
    first->trigger();
    Settle();
    EXPECT_EQ(modem.commands.filter("DT"), QStringList({"DT5550100;"}));

    // Emptying a stored row keeps its place as emptied.
    script.ExpectDialog("Speed Dial List", [](QDialog& list) {
        EXPECT_EQ(TextOf(list, "name1"), "Ann & Co #1$");
        Type(list, "name1", "");
        Type(list, "number1", "");
        Click(list, "ok");
    });
    Trigger(Command::SpeedDialList);
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 1);
}
