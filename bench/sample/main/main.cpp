// kelvane-sample: writes a sample database.
#include "sample/SampleDatabase.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a Kelvane Organizer database full of invented entries.");
    parser.addHelpOption();
    parser.addPositionalArgument("directory", "Where to put it.");
    parser.addPositionalArgument("name", "The name of the database.");
    parser.addOption({"entries", "How many entries it holds.", "count", "1000"});
    parser.addOption({"network", "Make a network database, with users and messages."});
    // With --help or an unknown option, process() prints its message and ends the program itself,
    // so the code below sees only options that were declared.
    parser.process(application);

    bool isNumber = false;
    const int entries = parser.value("entries").toInt(&isNumber);
    const QStringList arguments = parser.positionalArguments();
    // The default "1000" goes through the same conversion, so isNumber is false only for typed
    // text such as "12x" or a number too large for an int; 0 is accepted. showHelp() does not
    // return, which is what makes arguments[0] and arguments[1] valid below.
    if (arguments.size() != 2 || !isNumber || entries < 0)
        parser.showHelp(EXIT_FAILURE);

    const QDir directory(arguments[0]);
    directory.mkpath(".");
    const DatabaseKind kind = parser.isSet("network") ? DatabaseKind::Network : DatabaseKind::SingleUser;
    // A relative name lands inside the directory; absoluteFilePath() returns an absolute name
    // unchanged.
    const Result result = CreateSampleDatabase(directory.absoluteFilePath(arguments[1]), kind, entries);
    if (result == Result::Ok)
        return EXIT_SUCCESS;
    QTextStream(stderr) << DescribeResult(result) << Qt::endl;
    return EXIT_FAILURE;
}
