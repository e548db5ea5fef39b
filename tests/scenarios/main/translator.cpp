// A small IntelliLink translator. It turns each line of the file "palmtop" beside it into a note.
#include "engine/OXEntry.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.mid(1, 4) != QStringList{"import", "12", "34", "669"})
        return EXIT_FAILURE;

    QFile palmtop(QFileInfo(arguments.first()).path() + "/palmtop");
    if (!palmtop.open(QIODevice::ReadOnly))
        return EXIT_FAILURE;
    const QStringList lines = QString::fromUtf8(palmtop.readAll()).split(u'\n', Qt::SkipEmptyParts);
    TestDatabase database(arguments.last(), {});
    for (const QString& line : lines)
        AddEntry(database, EntryType::Note, line);
    return EXIT_SUCCESS;
}
