/*
 * Readies a database for the program and then runs the program on it as a child process.
 * PrepareProgram first runs the application inside the benchmark, so that the copy already holds
 * its start-up views, and returns the arguments for StartProcess. WaitForLine then consumes the
 * child's standard output, so a benchmark has to wait for lines in the order in which the child
 * prints them.
 */
#include "desk/ProgramProcess.h"

#include "app/OXApp.h"
#include "desk/Desk.h"
#include "engine/whocat/OXUsers.h"
#include "harness/Bench.h"
#include "shell/CommandTable.h"
#include "shell/Services.h"
#include "shell/ViewList.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int WaitMs = 120'000;

} // namespace

QString BenchProgram(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QStringList PrepareProgram(DatabaseKind kind)
{
    const QStringList arguments = {"-x" + SampleCopyPath(LargeSample, kind), QString(text::Supervisor)};
    const StartAnswerer answerer;
    OXApp application(ParseCommandLine(arguments));
    Require(application.InitInstance(), "starting the program");
    Require(Commands().Run(ViewOpenCommand(ViewType::DailyPlanner)), "opening the daily planner");
    Settle();
    Require(Views().All().size() == 1, "leaving only the daily planner open");
    Require(ViewHost::Require().SaveStartupViews());
    return arguments;
}

void StartProcess(QProcess& process, const QString& program, const QStringList& arguments, const QByteArray& probe,
                  const Screen& screen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KELVANE_PROBE", probe);
    if (!screen.display.isEmpty()) {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", screen.display);
    }
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    Require(process.waitForStarted(WaitMs), "starting a process");
}

double WaitForLine(QProcess& process, const QByteArray& what)
{
    // Lines already buffered are taken first, since waitForReadyRead reports only new data. The
    // limit holds for each wait, not for the whole call.
    while (process.canReadLine() || process.waitForReadyRead(WaitMs)) {
        while (process.canReadLine()) {
            const QList<QByteArray> words = process.readLine().trimmed().split(' ');
            // "painted 812.250" gives 812.25 when `what` is "painted"; a line that does not match
            // is dropped and cannot be found by a later wait.
            if (words.size() == 2 && words[0] == what)
                return words[1].toDouble();
        }
    }
    Require(false, what.constData());
    return 0;
}
