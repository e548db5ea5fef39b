// kelvane-screenshots DIR [--dark]: runs the organizer over a sample database, and saves in DIR a picture of every
// view, of every dialog that the menus open, and of the first page of every print style; in the organizer's light
// palette, or its dark one.
#include "screenshots/PictureTaker.h"
#include "screenshots/Tour.h"

#include "os/Clock.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>

int main(int argc, char** argv)
{
    const bool dark = argc == 3 && QByteArray(argv[2]) == "--dark";
    if (argc != 2 && !dark) {
        QTextStream(stderr) << "usage: kelvane-screenshots DIRECTORY [--dark]" << Qt::endl;
        return EXIT_FAILURE;
    }
    // The program keeps its settings and databases in a home of its own, which goes when it ends.
    const QTemporaryDir home;
    qputenv("KELVANE_HOME", home.path().toLocal8Bit());

    Clock::ReadZoneFileOnce();
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Theme::Apply(dark ? Theme::Look::Dark : Theme::Look::Light);
    Clock::Set(PictureDay);

    const QString directory = QApplication::arguments().at(1);
    PictureTaker pictures(directory);
    try {
        TakeAllPictures(pictures, directory);
    } catch (const std::runtime_error& failure) {
        pictures.Report(QString("The round stopped: ") + failure.what());
    }
    QTextStream(stdout) << pictures.Problems().size() << " problems" << Qt::endl;
    return pictures.Problems().isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
