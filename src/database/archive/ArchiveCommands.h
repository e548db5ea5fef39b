// Backup Database, Restore Database and the data for the browser plug-in, as the File menu runs them.
#pragma once

#include <QString>

/// Archives the open database while nobody else is logged in. It stays open throughout.
void CmBackup();
/// Expands an archive into a database of a chosen name, which nobody may be using.
void CmRestore();
void CmPluginExport();

/// The name with `extension` in place of its own, if it has one. The directory is left alone, even with periods in it.
QString WithExtension(const QString& path, const QString& extension);
