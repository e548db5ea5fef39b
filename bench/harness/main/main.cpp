// kelvane-bench [NAME...]: runs the benchmarks in a temporary home, offscreen unless QT_QPA_PLATFORM names another
// platform, such as xcb on a display.
#include "harness/Bench.h"
#include "os/Clock.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    Clock::ReadZoneFileOnce();
    const QTemporaryDir home;
    Require(home.isValid(), "making a temporary directory");
    qputenv("KELVANE_HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    return RunBenchmarks(QApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
