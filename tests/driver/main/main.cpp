// kelvane-driver: plays a random user against the whole program, under a seed, and checks the databases afterwards.
#include "RandomRun.h"
#include "Sandbox.h"
#include "os/Clock.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// What DropOffscreenNotices passes the other messages on to. It is a global because Qt takes a
// plain function pointer, which can carry no state.
QtMessageHandler previousHandler = nullptr;

/// The offscreen platform says so for every window that wants to be raised or sized.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        previousHandler(type, context, message);
}

struct Parsed {
    bool valid = false;
    RunOptions options;
    bool keep = false;
};

Parsed ParseOptions(const QApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a random user against Kelvane Organizer over a sample database, and "
                                     "checks the databases afterwards. Exits with 1 on a fault and 3 on a hang.");
    parser.addHelpOption();
    parser.addOption({"seed", "The seed; a random one when left out.", "number"});
    parser.addOption({"actions", "How many actions.", "count", "1000"});
    parser.addOption({"entries", "How many entries the sample database holds.", "count", "300"});
    parser.addOption({"network", "A network database, logged in as the user given.", "user"});
    parser.addOption({"first-version", "Make the sample database a file of the first version."});
    parser.addOption({"log", "How many of the last actions a failure prints.", "count", "40"});
    parser.addOption({"patience", "Seconds without a return to the event loop that count as a hang.", "seconds", "20"});
    parser.addOption({"verbose", "Print every action."});
    parser.addOption({"keep", "Keep the temporary folder."});
    // Ends the program by itself for --help, an unknown option or a missing value, so that only
    // the numbers are left to check below.
    parser.process(application);

    Parsed parsed;
    RunOptions& options = parsed.options;
    bool valid = true;
    // An option left out yields its default from above and passes. Of the values given, "0"
    // passes, while "-5" and "12x" do not, and one failure is enough to make the whole set
    // invalid.
    const auto number = [&](const QString& name) {
        bool isNumber = false;
        const int value = parser.value(name).toInt(&isNumber);
        valid = valid && isNumber && value >= 0;
        return value;
    };
    // Has to come before the calls of number: toULongLong overwrites the flag, while number only
    // adds to it, so a good seed read later would hide a bad count.
    options.seed =
        parser.isSet("seed") ? parser.value("seed").toULongLong(&valid) : QRandomGenerator::system()->generate();
    options.actions = number("actions");
    options.sampleEntries = number("entries");
    options.keptActions = number("log");
    options.patience = std::chrono::seconds(number("patience"));
    options.network = parser.isSet("network");
    options.userName = parser.value("network");
    options.firstVersion = parser.isSet("first-version");
    options.verbose = parser.isSet("verbose");
    parsed.keep = parser.isSet("keep");
    parsed.valid = valid;
    return parsed;
}

} // namespace

int main(int argc, char** argv)
{
    Clock::ReadZoneFileOnce();
    // The environment must be confined before Qt reads it.
    Sandbox sandbox;
    if (!sandbox.IsValid()) {
        std::fprintf(stderr, "kelvane-driver: cannot make a temporary folder\n");
        return EXIT_FAILURE;
    }
    // Installed before the application object, so that notices from its construction are filtered
    // too.
    previousHandler = qInstallMessageHandler(DropOffscreenNotices);
    QApplication application(argc, argv);
    // The random user closes windows; without this, closing the last one would quit the event loop
    // that the actions run from.
    QApplication::setQuitOnLastWindowClosed(false);
    const Parsed parsed = ParseOptions(application);
    if (!parsed.valid) {
        std::fprintf(stderr, "kelvane-driver: the options are not valid; see --help\n");
        return EXIT_FAILURE;
    }
    sandbox.TakeAddresses();
    Theme::Apply();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const RunOptions& options = parsed.options;
    // Printed before the run, so that the seed for a repeat and the folder are known even when the
    // program crashes.
    std::fprintf(stderr, "kelvane-driver: seed %llu, %d actions, %d entries%s%s in %s\n", options.seed, options.actions,
                 options.sampleEntries, options.firstVersion ? ", first version" : "",
                 options.network ? qPrintable(", network, as " + options.userName) : "", qPrintable(sandbox.Root()));
    // Declared after the sandbox and the application, and so destroyed before both.
    RandomRun run(options, sandbox);
    const int exitCode = run.Prepare() ? run.Run() : EXIT_FAILURE;
    // Without Keep, the sandbox removes its folder when main returns. A hang does not come this
    // way: the watchdog ends the process at once, no destructor runs, and the folder stays as
    // well.
    if (exitCode != EXIT_SUCCESS || parsed.keep) {
        sandbox.Keep();
        std::fprintf(stderr, "kelvane-driver: the temporary folder %s is kept\n", qPrintable(sandbox.Root()));
    }
    return exitCode;
}
