// The entry point of every test executable: offscreen, with a home and a clock of its own for each test.
#include "os/Clock.h"
#include "support/DialogScript.h"
#include "support/TestEnvironment.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        previousHandler(type, context, message);
}

/// QTest's double click leaves the button down, and the main timer does nothing while it is.
void ReleaseMouseButton()
{
    if (QApplication::mouseButtons() != Qt::NoButton) {
        QWidget anywhere;
        QTest::mouseRelease(&anywhere, Qt::LeftButton);
    }
}

class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        m_home.emplace();
        qputenv("KELVANE_HOME", m_home->path().toLocal8Bit());
        Clock::Set(TestNow);
        ReloadPreferences();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReleaseMouseButton();
        m_home.reset();
    }

    std::optional<QTemporaryDir> m_home;
};

} // namespace

int main(int argc, char** argv)
{
    Clock::ReadZoneFileOnce();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches the desktop of whoever runs it: a test that needs a bus starts one of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    previousHandler = qInstallMessageHandler(DropOffscreenNotices);
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    Theme::Apply(Theme::Look::Light);
    GuardAgainstUnscriptedDialogs();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
