// Rebuilds a database, to be killed at some point of the work: rebuilder PATH BACKUP-PATH TEMPORARY-DIRECTORY.
#include "engine/maintenance/KVDBRebuilder.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    std::cout << "started" << std::endl;
    return KVDBRebuilder().Rebuild(argv[2], argv[1], argv[3]) == Result::Ok ? 0 : 1;
}
