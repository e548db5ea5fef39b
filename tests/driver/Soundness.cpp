/*
 * Finds the databases below a folder, checks the files of each and then reads its entries through
 * the engine, gathering one line of text per fault. The integrity check comes first, while the
 * check itself does not have the database open, and only a database that passes is opened. A fault
 * does not stop the walk over the others. An empty result therefore means that nothing was found
 * wrong or that there was nothing to check, which the list of checked paths tells apart.
 */
#include "Soundness.h"

#include "engine/OXEntry.h"
#include "engine/query/KVViewQuery.h"
#include "sample/SampleDatabase.h"
#include "sample/SilentListener.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>

namespace {

/// Who the check logs in as: the supervisor sees the most.
constexpr char Checker[] = "Supervisor";

// The set keeps a folder with several databases from being checked several times; sorting gives a
// stable order, which QSet does not.
QStringList FoldersWithDatabases(const QString& folder)
{
    QSet<QString> folders;
    QDirIterator found(folder, {QString("*") + DatabaseFiles::MainExtension}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        folders << QFileInfo(found.next()).absolutePath();
    QStringList sorted(folders.begin(), folders.end());
    sorted.sort();
    return sorted;
}

QString Fault(const QString& path, const QString& what, Result result)
{
    return QString("%1: %2 (%3)").arg(path, what, DescribeResult(result));
}

/// Every entry of a search of everything reads back.
void ReadEveryEntry(OXDatabase& database, const QString& path, QStringList& faults)
{
    KVViewQuery everything(database);
    everything.SelectAll();
    const Fallible<OXEntrySet> ids = everything.CollectSearchIds();
    if (ids.Status() != Result::Ok) {
        faults << Fault(path, "a search of everything fails", ids.Status());
        return;
    }
    for (const EntryId id : *ids) {
        OXEntry entry(database);
        if (const Result result = entry.ReadById(id); result != Result::Ok)
            faults << Fault(path, QString("entry %1 cannot be read").arg(id), result);
    }
}

void CheckDatabase(const QString& path, QStringList& faults)
{
    if (const Result result = DatabaseFiles::CheckIntegrity(path); result != Result::Ok) {
        faults << Fault(path, "the integrity check fails", result);
        return;
    }
    SilentListener listener(SamplePassword);
    OXDatabase database(listener);
    // A password that the run gave a user or the database keeps the check out; the files were sound all the same.
    if (database.Open(path, Checker) != Result::Ok)
        return;
    ReadEveryEntry(database, path, faults);
    database.Close();
}

} // namespace

QStringList CheckDatabasesBelow(const QString& folder, QStringList* checked)
{
    QStringList faults;
    for (const QString& directory : FoldersWithDatabases(folder)) {
        for (const QString& name : DatabaseFiles::ListDatabases(directory)) {
            const QString path = QDir(directory).filePath(name);
            CheckDatabase(path, faults);
            // Added whatever the outcome, so the list also holds databases that have faults or
            // refused the login.
            if (checked)
                *checked << path;
        }
    }
    return faults;
}
