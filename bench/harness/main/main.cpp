// kelvane-bench [--entries N] [NAME...]: runs the benchmarks in a temporary home, offscreen unless QT_QPA_PLATFORM
// names another platform, such as xcb on a display. The large sample holds N entries, 100,000 unless given.
#include "engine/OXDatabase.h"
#include "harness/Bench.h"
#include "os/Allocator.h"
#include "os/Clock.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    Clock::ReadZoneFileOnce();
    OXDatabase::SetUpProcess();
    Allocator::KeepLargeBlocksApart();
    const QTemporaryDir home;
    Require(home.isValid(), "making a temporary directory");
    qputenv("KELVANE_HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the program over sample databases.");
    parser.addHelpOption();
    parser.addOption({"entries", "How many entries the large sample holds.", "count", QString::number(LargeSample)});
    parser.addPositionalArgument("name", "The benchmarks to run; all of them when none is named.", "[name...]");
    parser.process(application);

    bool isNumber = false;
    LargeSample = parser.value("entries").toInt(&isNumber);
    if (!isNumber || LargeSample <= SmallSample)
        parser.showHelp(EXIT_FAILURE);
    return RunBenchmarks(parser.positionalArguments()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
