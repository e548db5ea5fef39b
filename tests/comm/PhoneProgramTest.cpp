/*
 * Checks both directions of the text exchange with the phone program. Incoming events are parsed
 * by OXPCPhoneCommand into a kind and six fields, and outgoing commands are built by
 * PhoneCommandText, which strips unsafe characters and keeps the message within 200 bytes. Both
 * sides use the form [Word ("a","b")], and outgoing text ends in a zero byte that counts towards
 * its size.
 */
#include "comm/telephone/PhoneProgram.h"
#include "comm/dde/OXPCPhoneDdeServer.h"

#include <gtest/gtest.h>

namespace {

// The fields stand in the order that FieldsOf returns them.
struct EventCase {
    const char* text;
    OXPCPhoneCommand::Kind kind;
    QStringList fields;
};

// Gathers the six fields into one list, so that a case also proves that the fields its event does
// not carry stay empty.
QStringList FieldsOf(const OXPCPhoneCommand& command)
{
    return {command.callId, command.callerNumber, command.callerName,
            command.fourth, command.fifth,        command.accountCode};
}

} // namespace

TEST(PhoneProgramEvents, AreReadQuotedOrNotWhateverTheirCaseAndCutToTheirFields)
{
    using Kind = OXPCPhoneCommand::Kind;
    const QString longName(50, 'N');
    // The cases keep a bare pointer into this array, so it must outlive them. Of the 50 letters 39
    // are kept, and of the 12 digits 9.
    const QByteArray longEvent = ("[CallRinging (1, 2, \"" + longName + "\", 123456789012)]").toUtf8();
    // The word decides where an argument goes: the second one is the name in NameReceived but the
    // account code in AcctCodeReceived.
    const EventCase cases[] = {
        {R"([CallRinging ("17","5035550100","CALLER","x")])",
         Kind::CallRinging,
         {"17", "5035550100", "CALLER", "x", "", ""}},
        {"[callringing (17 5035550100, \"ANN LEE\")]", Kind::CallRinging, {"17", "5035550100", "ANN LEE", "", "", ""}},
        {R"([NameReceived ("17","ANN")])", Kind::NameReceived, {"17", "", "ANN", "", "", ""}},
        {R"([AcctCodeReceived (17,"4411")])", Kind::AcctCodeReceived, {"17", "", "", "", "", "4411"}},
        {R"([LOGCALL (21,555,"EXT 204",a,b)])", Kind::LogCall, {"21", "555", "EXT 204", "a", "b", ""}},
        {R"([CallCleared ()])", Kind::CallCleared, {"", "", "", "", "", ""}},
        {longEvent.constData(), Kind::CallRinging, {"1", "2", longName.left(39), "123456789", "", ""}},
    };
    for (const EventCase& event : cases) {
        // The zero byte is part of the data here and must not end up in a field.
        const OXPCPhoneCommand command(QByteArray(event.text) + '\0');
        EXPECT_EQ(command.kind, event.kind) << event.text;
        EXPECT_EQ(FieldsOf(command), event.fields) << event.text;
    }
}

TEST(PhoneProgramEvents, WithoutBracketsOrWithAnUnknownWordAreNotRecognised)
{
    // In turn these lack the square brackets, the parentheses, a known word, the closing bracket,
    // and then any content.
    for (const char* text : {"CallRinging (17)", "[CallRinging 17]", "[Ring (17)]", "[CallRinging (17)", "[]", ""})
        EXPECT_EQ(OXPCPhoneCommand(text).kind, OXPCPhoneCommand::NotRecognised) << text;
}

TEST(PhoneProgramCommands, CarryNoQuotesOrControlsAndNumbersOnlyDialCharacters)
{
    EXPECT_EQ(PhoneCommandText("AnswerCall", {"17"}), QByteArray("[AnswerCall (\"17\")]") + '\0');
    // Quotes, carriage returns, line feeds and tabs are dropped, not replaced, so "x\ty" becomes
    // "xy".
    EXPECT_EQ(PhoneCommandText("ModifyCall", {"1\"", "a\rb\n", "x\ty"}),
              QByteArray("[ModifyCall (\"1\",\"ab\",\"xy\")]") + '\0');
    EXPECT_EQ(DialCharactersOnly("9,(503) 555-0100\"] x31;*#"), "9,(503) 555-0100 x31*#");
}

TEST(PhoneProgramCommands, TooLongGiveUpTheEndsOfTheirLongestArgumentsAndStayWhole)
{
    // Call id, number, name and account code at the widest that the organizer sends.
    const QByteArray modify =
        PhoneCommandText("ModifyCall", {QString(19, '1'), QString(29, '5'), QString(119, 'N'), QString(9, 'a')});
    // The arguments hold 19 + 29 + 119 + 9 = 176 characters, and the word, punctuation and zero
    // byte add 27. That is 203, so the name, being the longest, gives up three.
    EXPECT_EQ(modify.size(), 200);
    // The zero is appended as its own array because a literal would end at it.
    EXPECT_TRUE(modify.endsWith("\")]" + QByteArray(1, '\0'))) << modify.constData();
    EXPECT_TRUE(modify.contains(QByteArray(29, '5')));
    EXPECT_TRUE(modify.contains(QByteArray(9, 'a')));

    // The frame again takes 27 bytes, which leaves 173 for two arguments of 300. Both must survive
    // in part, and the empty ones keep their quotes.
    const QByteArray dial = PhoneCommandText("DialNumber", {{}, QString(300, '5'), QString(300, 'N'), {}});
    EXPECT_EQ(dial.size(), 200);
    EXPECT_TRUE(dial.startsWith("[DialNumber (\"\",\"555"));
    EXPECT_TRUE(dial.endsWith("NNN\",\"\")]" + QByteArray(1, '\0'))) << dial.constData();
}
