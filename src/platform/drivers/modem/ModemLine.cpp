#include "drivers/modem/ModemLine.h"

#include "os/ProfileFile.h"

#include <QCollator>

namespace {

constexpr char PortSection[] = "Serial Ports";
/// What the modem may send before its answer: the answers are short, so older input can go.
constexpr qsizetype ReceiveRoom = 127;
constexpr int LongestDialString = 115;
constexpr int LargestRegisterValue = 255;
constexpr int TwoStopBits = 2;
constexpr int SevenDataBits = 7;
constexpr int LastWriteMilliseconds = 200;
const QStringList SerialDevicePatterns = {"ttyS[0-9]*", "ttyUSB[0-9]*", "ttyACM[0-9]*"};

QString PortKey(int port)
{
    return QString("Com%1").arg(port + 1);
}

QSerialPort::Parity SerialParity(Parity parity)
{
    switch (parity) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::Stick:
        return QSerialPort::MarkParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

bool ApplySettings(QSerialPort& port, const ModemSettings& settings)
{
    return port.setBaudRate(settings.baudRate) && port.setParity(SerialParity(settings.parity)) &&
           port.setDataBits(settings.dataBits == SevenDataBits ? QSerialPort::Data7 : QSerialPort::Data8) &&
           port.setStopBits(settings.stopBits == TwoStopBits ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
           port.setFlowControl(QSerialPort::HardwareControl);
}

/// The user's initialization string is sent as typed, but it cannot end the command line or start another.
QByteArray WithoutControlCharacters(const QString& text)
{
    QByteArray kept;
    for (const QChar character : text) {
        if (character.unicode() >= ' ' && character.unicode() < 0x7F)
            kept += char(character.unicode());
    }
    return kept;
}

bool IsDialCharacter(QChar character)
{
    return (character >= u'0' && character <= u'9') || QStringView(u"*#,WwPp@!").contains(character);
}

} // namespace

QString ModemLine::DevicePath(int port)
{
    const QString fallback = QString("/dev/ttyS%1").arg(port);
    return ProfileFile::System().ReadString(PortSection, PortKey(port), fallback);
}

QStringList ModemLine::OfferedDevices(const QDir& devices)
{
    QStringList offered;
    for (const QString& name : devices.entryList(SerialDevicePatterns, QDir::System | QDir::Files))
        offered << devices.filePath(name);
    for (int port = 0; port < PortCount; ++port) {
        const QString named = ProfileFile::System().ReadString(PortSection, PortKey(port));
        if (!named.isEmpty() && !offered.contains(named))
            offered << named;
    }
    QCollator order;
    order.setNumericMode(true);
    std::ranges::sort(offered, order);
    return offered;
}

Fallible<int> ModemLine::PortOfDevice(const QString& device, int preferred)
{
    for (int port = 0; port < PortCount; ++port) {
        if (DevicePath(port) == device)
            return port;
    }
    if (preferred < 0 || preferred >= PortCount)
        return Result::InvalidArgument;
    KV_TRY(ProfileFile::System().WriteString(PortSection, PortKey(preferred), device));
    return preferred;
}

ModemLine::ModemLine(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &ModemLine::TakeInput);
    connect(m_port, &QSerialPort::errorOccurred, this, &ModemLine::OnPortError);
}

ModemLine::~ModemLine()
{
    Close();
}

Result ModemLine::Open(int port, const ModemSettings& settings)
{
    Close();
    if (port < 0 || port >= PortCount)
        return Result::InvalidArgument;
    m_port->setPortName(DevicePath(port));
    if (!m_port->open(QIODevice::ReadWrite))
        return Result::FileNotFound;
    if (!ApplySettings(*m_port, settings)) {
        m_port->close();
        return Result::Failed;
    }
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    return Result::Ok;
}

void ModemLine::Close()
{
    if (!m_port->isOpen())
        return;
    // A hang-up sent just before must still reach the modem.
    m_port->waitForBytesWritten(LastWriteMilliseconds);
    m_port->setRequestToSend(false);
    m_port->setDataTerminalReady(false);
    m_port->close();
    m_received.clear();
}

bool ModemLine::IsOpen() const
{
    return m_port->isOpen();
}

void ModemLine::SendCommand(const QByteArray& command)
{
    m_received.clear();
    if (IsOpen())
        m_port->clear();
    // Clearing a port that has gone away closes it.
    if (IsOpen())
        m_port->write("AT" + command + '\r');
}

void ModemLine::TakeInput()
{
    m_received += m_port->readAll();
    if (m_received.size() > ReceiveRoom)
        m_received = m_received.right(ReceiveRoom);
    if (const std::optional<ModemAnswer> answer = FindModemAnswer(m_received)) {
        m_received.clear();
        m_port->clear(QSerialPort::Input);
        emit Answered(*answer);
    }
}

void ModemLine::OnPortError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    // A port that can no longer be read, such as an unplugged modem, says so again at every turn of the event loop
    // for as long as it is open.
    m_port->close();
    m_received.clear();
    emit Answered(ModemAnswer::Error);
}

QByteArray InitializationCommand(const ModemSettings& settings)
{
    const int wait = std::clamp(settings.waitForTone, 0, LargestRegisterValue);
    const int speed = std::clamp(static_cast<int>(settings.dialingSpeed), 0, LargestRegisterValue);
    return WithoutControlCharacters(settings.initString) + QString("S6=%1S11=%2").arg(wait).arg(speed).toLatin1();
}

QByteArray DialCommand(const QString& dialString, const ModemSettings& settings)
{
    QByteArray digits;
    for (const QChar character : dialString) {
        if (IsDialCharacter(character) && digits.size() < LongestDialString)
            digits += char(character.unicode());
    }
    return QByteArray("D") + (settings.toneDialing ? 'T' : 'P') + digits + ';';
}

QByteArray HangUpCommand()
{
    return "H0";
}
