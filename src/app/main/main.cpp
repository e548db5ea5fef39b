// The entry point of Kelvane Organizer.
#include "app/OXApp.h"
#include "app/SingleInstance.h"
#include "engine/OXDatabase.h"
#include "os/Allocator.h"
#include "os/Clock.h"
#include "os/Product.h"
#include "ui/Theme.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Clock::ReadZoneFileOnce();
    OXDatabase::SetUpProcess();
    Allocator::KeepLargeBlocksApart();
    QApplication qt(argc, argv);
    QApplication::setApplicationVersion(ProductVersion());
    // Closing the last window does not end the program; the event loop ends when OXApp emits
    // Exited.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    // A process that cannot claim the instance sends a raise request and ends with success, before
    // any OXApp exists.
    if (!instance.Claim()) {
        SingleInstance::Send(SingleInstance::RaiseRequest);
        return EXIT_SUCCESS;
    }

    Theme::Apply();
    OXApp application(ParseCommandLine(QApplication::arguments().mid(1)));
    QObject::connect(&instance, &SingleInstance::Requested, &application, &OXApp::HandleRequest);
    QObject::connect(&application, &OXApp::Exited, [] { QApplication::exit(); });
    // When InitInstance returns false the event loop never starts, and the exit code still reports
    // success.
    return application.InitInstance() ? QApplication::exec() : EXIT_SUCCESS;
}
