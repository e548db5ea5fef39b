/*
 * Carries out the File menu's database commands. A command first settles unsaved entry dialogs.
 * Those that may replace or remove the database also note the open views, so that these can be
 * reopened if the old database stays. ShowDatabase ends a successful change, and also a failed one
 * that leaves no database open.
 */
#include "app/commands/DatabaseCommands.h"

#include "database/KVLastPath.h"
#include "database/SwitchDatabase.h"
#include "engine/OXDatabase.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"

#include <QFontMetrics>
#include <QMenu>

namespace {

constexpr char OpeningAction[] = "opening a new database";
constexpr int MaxRecentItems = 7;
/// A longer path loses its middle, so that the menu stays narrower than the screen and both ends can be read.
constexpr int MaxShownPathCharacters = 60;

QString ShownPath(const QMenu& menu, const QString& path)
{
    const QFontMetrics metrics = menu.fontMetrics();
    return metrics.elidedText(path, Qt::ElideMiddle, metrics.averageCharWidth() * MaxShownPathCharacters);
}

} // namespace

DatabaseCommands::DatabaseCommands(DatabaseHost& host)
    : m_host(host)
{
    CommandTable& commands = Commands();
    commands.Bind(Command::NewDatabase,
                  [this] { SwitchDatabase(DatabaseDialogKind::Create, "creating a new database"); });
    commands.Bind(Command::OpenDatabase, [this] { SwitchDatabase(DatabaseDialogKind::Open, OpeningAction); });
    commands.Bind(Command::RenameDatabase, [this] { CmRenameDatabase(); });
    commands.Bind(Command::DeleteDatabase, [this] { CmDeleteDatabase(); });

    QMenu* file = Menus().Menu(MenuId::File);
    file->addSeparator();
    // The recent items are built anew whenever the menu opens, so they follow the stored list and
    // the open database without further signals.
    connect(file, &QMenu::aboutToShow, this, &DatabaseCommands::FillRecentDatabases);
}

void DatabaseCommands::SwitchDatabase(DatabaseDialogKind kind, const QString& action)
{
    if (!CheckUnsavedEntryDialogs(action))
        return;
    const OpenViews before;
    // The second test covers a dialog that brought no new database and also left none open: there
    // is nothing to go back to, so the host has to get one.
    if (RunDatabaseFileDialog(kind).has_value() || !CurrentDatabase().IsOpen())
        ShowDatabase();
    else
        before.Reopen(); // A failed attempt closed them before it went back to the previous database.
}

void DatabaseCommands::CmRenameDatabase()
{
    if (CheckUnsavedEntryDialogs("renaming database " + CurrentDatabase().Name()))
        RunDatabaseFileDialog(DatabaseDialogKind::Rename);
}

void DatabaseCommands::CmDeleteDatabase()
{
    if (!CheckUnsavedEntryDialogs("deleting database " + CurrentDatabase().Name()))
        return;
    // The views must go before the database does, and come back if it stays.
    const OpenViews before;
    if (!CloseViewsForDatabaseChange())
        return;

    ReportError(CurrentDatabase().DeleteDatabase(), "The database was not deleted.");
    // Whether the views come back depends on the database still being open, not on the result
    // reported above.
    if (CurrentDatabase().IsOpen()) {
        before.Reopen();
        return;
    }
    // The host has to let go of the deleted database before ShowDatabase asks it for another.
    m_host.CloseDatabase();
    ShowDatabase();
}

void DatabaseCommands::CmOpenRecentDatabase(const QString& path)
{
    if (!CheckUnsavedEntryDialogs(OpeningAction))
        return;
    const OpenViews before;
    if (!CloseViewsForDatabaseChange())
        return;
    // The path is taken before the attempt, because it is needed to go back if the new database
    // does not open.
    const QString previous = OpenDatabasePath();
    if (const Result result = m_host.OpenDatabase(path); result != Result::Ok) {
        // A refused login gets no message here, but still leads back to the previous database.
        if (result != Result::AccessDenied)
            ShowWarning("Unable to open recent database, please check if database is valid.");
        // If the previous database cannot be reopened either, control falls through to
        // ShowDatabase, which asks the host for one.
        if (ReopenDatabase(previous)) {
            before.Reopen();
            return;
        }
    }
    ShowDatabase();
}

void DatabaseCommands::ShowDatabase()
{
    // Without a database no views are opened.
    if (m_host.RequireDatabase())
        ViewHost::Require().OpenStartupViews();
}

void DatabaseCommands::FillRecentDatabases()
{
    // The exchange empties the list, so numbering starts again at 1. Deleting an action also takes
    // it out of the menu.
    qDeleteAll(std::exchange(m_recentItems, {}));
    // Starting with the open database's path leaves that one out. Paths added later keep
    // duplicates out.
    QStringList listed{OpenDatabasePath()};
    for (const RecentDatabase& recent : KVLastPath().Recent()) {
        const QString path = recent.Path();
        if (listed.contains(path) || m_recentItems.size() == MaxRecentItems)
            continue;
        listed.append(path);
        QMenu* file = Menus().Menu(MenuId::File);
        // The item joins the list only afterwards, hence the 1 added here: the numbers run from 1
        // to 7.
        QAction* item = file->addAction(NumberedMenuText(m_recentItems.size() + 1, ShownPath(*file, path)));
        item->setStatusTip("Open this database");
        connect(item, &QAction::triggered, this, [this, path] { CmOpenRecentDatabase(path); });
        m_recentItems.append(item);
    }
}
