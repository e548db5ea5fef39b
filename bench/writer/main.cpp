// kelvane-bench-writer FILE INTERVAL_MS: another program on a shared file, which commits a small change at each
// interval until its input closes. For each commit it prints when it began and how long it took, both in milliseconds
// of the monotonic clock, which the benchmark shares with it.
#include "engine/sql/SqlConnection.h"
#include "engine/sql/Transaction.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int interval = arguments.size() == 3 ? arguments[2].toInt(&isNumber) : 0;
    if (!isNumber || interval <= 0) {
        std::fputs("usage: kelvane-bench-writer FILE INTERVAL_MS\n", stderr);
        return EXIT_FAILURE;
    }
    SqlConnection sql;
    if (sql.Open(arguments[1]) != Result::Ok) {
        std::fputs("cannot open the file\n", stderr);
        return EXIT_FAILURE;
    }
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double start = Now();
        Transaction transaction(sql);
        // A write that leaves what it writes as it was: a commit like any other, which changes no figure.
        transaction.Execute("UPDATE text_index_state SET last_entry = last_entry");
        const Result result = transaction.Commit();
        std::printf("%.3f %.3f %d\n", start, Now() - start, result == Result::Ok ? 1 : 0);
        std::fflush(stdout);
    });
    timer.start(interval);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
