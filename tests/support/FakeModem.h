// A modem at the far end of a pseudo-terminal, which the profile file names as Com1.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QSocketNotifier;

class FakeModem : public QObject {
public:
    /// Answers OK to every command, unless `answer` is changed.
    FakeModem();
    ~FakeModem() override;

    /// The command lines received so far, without "AT" and the carriage return.
    QStringList commands;
    /// What the modem sends back for a command. Empty: it keeps silent.
    std::function<QByteArray(const QByteArray& command)> answer;
    /// Sends every command line back before its answer, as a modem does until it is told not to.
    bool echo = false;

    /// Runs the event loop until the modem has received `count` commands, or a second has passed.
    bool WaitForCommands(qsizetype count);
    /// Sends to the program at once, without waiting for a command.
    void Send(const QByteArray& bytes);
    /// Goes away, as an unplugged modem does.
    void Unplug();

private:
    void Read();

    int m_master = -1;
    QSocketNotifier* m_notifier = nullptr;
    QByteArray m_line;
};
