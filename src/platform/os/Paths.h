// Where the organizer keeps its files: under the XDG directories, or all under $KELVANE_HOME when that is set.
#pragma once

#include <QString>

/// Each directory is made on first use, for its user alone. None ends in a slash.
namespace Paths {

/// The profile files and the settings store.
QString ConfigDirectory();
QString DataDirectory();
/// Where a database that is given by a bare name lies.
QString FilesDirectory();
/// Sockets, lock files and files handed to other programs.
QString RuntimeDirectory();
/// The directory of the running program.
QString ProgramDirectory();

} // namespace Paths
