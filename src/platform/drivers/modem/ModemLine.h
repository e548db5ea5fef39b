// A modem on one of the serial ports Com1 to Com4, spoken to in AT commands.
#pragma once

#include "drivers/modem/ModemAnswer.h"
#include "os/Result.h"
#include "ui/ModemSettings.h"

#include <QDir>
#include <QObject>
#include <QSerialPort>

class ModemLine : public QObject {
    Q_OBJECT

public:
    static constexpr int PortCount = 4;

    /// Port 0 to 3 is Com1 to Com4. The profile file's section "Serial Ports" may give each another device than
    /// /dev/ttyS0 to /dev/ttyS3.
    static QString DevicePath(int port);
    /// The devices that a modem may be on: the serial ports of `devices` (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*),
    /// and those that the profile file names for the ports, in the order of their names and numbers.
    static QStringList OfferedDevices(const QDir& devices = QDir("/dev"));
    /// The port whose device is `device`. When there is none, `preferred` becomes that device's port.
    static Fallible<int> PortOfDevice(const QString& device, int preferred);

    explicit ModemLine(QObject* parent = nullptr);
    ~ModemLine() override;

    /// Opens the port with these settings, and raises the request-to-send and terminal-ready lines.
    Result Open(int port, const ModemSettings& settings);
    /// Lowers the lines first.
    void Close();
    bool IsOpen() const;

    /// Sends "AT", the command and a carriage return, after dropping whatever the modem said before. Nothing
    /// while the port is closed.
    void SendCommand(const QByteArray& command);

signals:
    /// A port that can no longer be read is closed, and answers ERROR.
    void Answered(ModemAnswer answer);

private:
    void TakeInput();
    void OnPortError(QSerialPort::SerialPortError error);

    QSerialPort* m_port;
    QByteArray m_received;
};

/// The command that sets the modem up: its own initialization, the wait for the dial tone and the tone length.
QByteArray InitializationCommand(const ModemSettings& settings);
/// Dials and goes back to command mode, leaving the call to the telephone. Only dial characters are sent.
QByteArray DialCommand(const QString& dialString, const ModemSettings& settings);
QByteArray HangUpCommand();
