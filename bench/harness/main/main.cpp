// kelvane-bench [NAME...]: runs the benchmarks offscreen, in a temporary home.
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
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    return RunBenchmarks(QApplication::arguments().mid(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
