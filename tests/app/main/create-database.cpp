// create-database PATH: makes an empty single-user database for scripts/smoke-test.
#include "engine/OXDatabase.h"
#include "support/RecordingListener.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    RecordingListener listener;
    const Result result = OXDatabase(listener).Create(application.arguments().value(1), DatabaseKind::SingleUser);
    return result == Result::Ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
