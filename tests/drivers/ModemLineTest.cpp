/*
 * Drives a ModemLine against a FakeModem at the other end of port 0: commands go out through the
 * line, the fake keeps them in its list, and its replies come back as Answered signals that a
 * QSignalSpy collects. The finding of answers in received text and the building of command strings
 * are plain functions, tested without an open line. Further tests check which serial devices are
 * offered and how a device is matched to a port number. Ports count from 0 while the profile's
 * names count from 1, so port 2 is "Com3".
 */
#include "drivers/modem/ModemLine.h"
#include "os/Files.h"
#include "os/ProfileFile.h"
#include "support/FakeModem.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>

namespace {

// An empty `answer` means that the text holds no complete answer yet.
struct AnswerCase {
    const char* received;
    std::optional<ModemAnswer> answer;
};

class ModemAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(ModemAnswers, AreFoundOnlyOnLinesOfTheirOwn)
{
    EXPECT_EQ(FindModemAnswer(GetParam().received), GetParam().answer);
}

// Both words and digits count as answers, but they need a line of their own with its end: "\r\nOK"
// is still waiting for its line end, and the 0 in "10\r" shares its line with another digit.
INSTANTIATE_TEST_SUITE_P(Texts, ModemAnswers,
                         testing::Values(AnswerCase{"\r\nOK\r\n", ModemAnswer::Ok}, AnswerCase{"0\r", ModemAnswer::Ok},
                                         AnswerCase{"\r\nNO DIALTONE\r\n", ModemAnswer::NoDialTone},
                                         AnswerCase{"7\r", ModemAnswer::Busy},
                                         AnswerCase{"\r\nERROR\r\n", ModemAnswer::Error},
                                         // The echo of a command that ends in a zero is no answer.
                                         AnswerCase{"ATQ0E0V0X4S6=2S11=70\r", std::nullopt},
                                         AnswerCase{"ATQ0E0V0X4S6=2S11=70\r0\r", ModemAnswer::Ok},
                                         AnswerCase{"\r\nOK", std::nullopt}, AnswerCase{"10\r", std::nullopt}));

class ModemLineTest : public testing::Test {
protected:
    // Looks at the count before waiting, because wait() tells of new signals and would miss one
    // that came earlier. The second of patience applies to each signal, not to the whole count.
    static bool Reaches(QSignalSpy& spy, qsizetype count)
    {
        while (spy.size() < count) {
            if (!spy.wait(1000))
                return false;
        }
        return true;
    }

    // Declared before the line, so that it is destroyed after it.
    FakeModem modem;
    ModemLine line;
    ModemSettings settings;
};

TEST_F(ModemLineTest, SendsTheCommandsAndHearsAnAnswerThatComesInPieces)
{
    ASSERT_OK(line.Open(0, settings));
    // The spy records from its making on, so it has to exist before the command goes out.
    QSignalSpy answers(&line, &ModemLine::Answered);
    line.SendCommand(InitializationCommand(settings));
    ASSERT_TRUE(modem.WaitForCommands(1));
    EXPECT_EQ(modem.commands.last(), "Q0E0V0X4S6=2S11=70");
    ASSERT_TRUE(Reaches(answers, 1));

    // With an empty reply the fake stays silent, and the two pieces sent below are the whole
    // answer.
    modem.answer = [](const QByteArray&) { return QByteArray(); };
    line.SendCommand(DialCommand("9,(206) 555-0100", settings));
    ASSERT_TRUE(modem.WaitForCommands(2));
    // The comma, a pause to the modem, is kept while brackets, spaces and hyphen go. The closing
    // semicolon keeps the modem in command mode after dialling.
    EXPECT_EQ(modem.commands.last(), "DT9,2065550100;");
    modem.Send("\r\nO");
    EXPECT_FALSE(answers.wait(100));
    modem.Send("K\r\n");
    ASSERT_TRUE(Reaches(answers, 2));
    EXPECT_EQ(answers.last().at(0).value<ModemAnswer>(), ModemAnswer::Ok);
}

TEST_F(ModemLineTest, StoredTextCannotEndTheCommandOrStartAnother)
{
    settings.initString = "E0\rATD911";
    settings.toneDialing = false;
    // The carriage return would have ended the command; without it the stored text stays part of
    // one command.
    EXPECT_EQ(InitializationCommand(settings), "E0ATD911S6=2S11=70");
    // Of the quote, semicolon, letters, carriage return and plus signs nothing is left: the digits
    // 5, 5, 5 and 0 remain between "DP" and the closing semicolon.
    EXPECT_EQ(DialCommand("555\";H0\r+++ATH", settings), "DP5550;");
    // Two characters for "DP", at most 115 digits of the 200, and one for the semicolon.
    EXPECT_EQ(DialCommand(QString(200, '5'), settings).size(), 2 + 115 + 1);
}

TEST_F(ModemLineTest, AModemThatGoesAwayAnswersErrorOnceAndIsClosed)
{
    ASSERT_OK(line.Open(0, settings));
    QSignalSpy answers(&line, &ModemLine::Answered);
    modem.Unplug();
    line.SendCommand(HangUpCommand());
    ASSERT_TRUE(Reaches(answers, 1));
    EXPECT_EQ(answers.first().at(0).value<ModemAnswer>(), ModemAnswer::Error);
    EXPECT_FALSE(line.IsOpen());
    // The line is closed by now, so this command brings no second Error.
    line.SendCommand(HangUpCommand());
    EXPECT_FALSE(answers.wait(200));
    EXPECT_EQ(answers.size(), 1);
}

TEST(ModemDevices, AreTheSerialPortsPresentAndThoseThatThePortsName)
{
    const QDir devices(TestPath("dev"));
    ASSERT_TRUE(devices.mkpath("."));
    // Plain files will do, as devices are picked by name. The last four names lack a known prefix
    // with a number after it.
    for (const char* name : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "tty0", "ttyS", "console", "ttyUSBx"})
        ASSERT_OK(WriteFile(devices.filePath(name), {}));
    ASSERT_OK(ProfileFile::System().WriteString("Serial Ports", "Com3", "/dev/ttyModem"));
    const QString dev = devices.path() + '/';
    // The device named in the profile comes first, then those of the directory, with numbers
    // compared as numbers: ttyS2 before ttyS10.
    EXPECT_EQ(ModemLine::OfferedDevices(devices),
              QStringList({"/dev/ttyModem", dev + "ttyACM1", dev + "ttyS2", dev + "ttyS10", dev + "ttyUSB0"}));

    // A device that a port opens keeps its port; another takes the port offered, until one of the ports names it.
    EXPECT_EQ(*ModemLine::PortOfDevice("/dev/ttyModem", 0), 2);
    EXPECT_EQ(*ModemLine::PortOfDevice("/dev/ttyS0", 3), 0);
    // No port opens this device yet, so it takes the offered port 1 and is stored there. That is
    // why the same question with port 3 offered still gives 1 below.
    EXPECT_EQ(*ModemLine::PortOfDevice(dev + "ttyUSB0", 1), 1);
    EXPECT_EQ(ModemLine::DevicePath(1), dev + "ttyUSB0");
    EXPECT_EQ(*ModemLine::PortOfDevice(dev + "ttyUSB0", 3), 1);
    // PortCount is one past the last port, so a device without a port of its own gets none.
    EXPECT_FALSE(ModemLine::PortOfDevice(dev + "ttyACM1", ModemLine::PortCount));
}

TEST_F(ModemLineTest, APortWithoutItsDeviceDoesNotOpen)
{
    ASSERT_OK(ProfileFile::System().WriteString("Serial Ports", "Com2", TestPath("no-such-device")));
    EXPECT_NE(line.Open(1, settings), Result::Ok);
    EXPECT_FALSE(line.IsOpen());
    // Without an entry in the profile a port falls back on the device of its own number.
    EXPECT_EQ(ModemLine::DevicePath(3), "/dev/ttyS3");
}

} // namespace
