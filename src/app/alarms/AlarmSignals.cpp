/*
 * Sounds an alarm through an external player, with beeps to fall back on, and reports user
 * activity to the screen saver over the session bus. Neither waits for an outcome.
 */
#include "app/alarms/AlarmSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int BeepCount = 4;
constexpr std::chrono::milliseconds BeepSpacing{250};

bool HasDesktop()
{
    return QApplication::platformName() != "offscreen";
}

void Beep()
{
    // The timers are all started at once and fire after 0, 250, 500 and 750 ms, so the event loop
    // is not held up.
    for (int beep = 0; beep < BeepCount; ++beep)
        QTimer::singleShot(beep * BeepSpacing, qApp, &QApplication::beep);
}

} // namespace

void PlayAlarmSound()
{
    if (!HasDesktop())
        return;
    auto* player = new QProcess(qApp);
    const auto finish = [player](int exitCode) {
        if (exitCode != EXIT_SUCCESS)
            Beep();
        player->deleteLater();
    };
    QObject::connect(player, &QProcess::finished, player, finish);
    // A player that cannot be started never emits finished. Without this connection there would be
    // no beeps, and the process object would stay until the application ends.
    QObject::connect(player, &QProcess::errorOccurred, player, [finish] { finish(EXIT_FAILURE); });
    player->start("canberra-gtk-play", {"--id=dialog-question"});
}

void WakeScreenSaver()
{
    // Without the address, asking for the session bus would try to start one.
    if (!HasDesktop() || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusConnection::sessionBus().send(
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "SimulateUserActivity"));
}
