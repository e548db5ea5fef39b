/*
 * Shows the databases and subdirectories of one directory and lets the user walk through the tree.
 * Every move goes through SetDirectory, which checks the target, then updates the path, the
 * location line and both lists together. The choice of a database is only signalled, by name on
 * selection and without a name on a double click, so the receiver must keep the selected name.
 */
#include "database/DatabaseBrowser.h"

#include "engine/DatabaseFiles.h"
#include "ui/Controls.h"
#include "ui/Icons.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>

namespace {

constexpr QSize ListSize{220, 190};

// Giving the list as parent both inserts the item and makes the list its owner, so clear() deletes
// it.
void Fill(QListWidget& list, const QStringList& names, const QString& iconName)
{
    list.clear();
    for (const QString& name : names)
        new QListWidgetItem(Icon(iconName), name, &list);
}

} // namespace

DatabaseBrowser::DatabaseBrowser()
    : m_location(Named<QLineEdit>("location"))
    , m_databases(Named<QListWidget>("databases"))
    , m_directories(Named<QListWidget>("directories"))
{
    m_location->setReadOnly(true);
    m_location->setFocusPolicy(Qt::ClickFocus);
    m_location->setFrame(false);
    QPalette flat = m_location->palette();
    flat.setColor(QPalette::Base, Qt::transparent);
    m_location->setPalette(flat);
    m_databases->setMinimumSize(ListSize);
    m_directories->setMinimumSize(ListSize);
    setLayout(Column({Row({CreateLabel("Look in:"), m_location}),
                      Row({Column({CreateLabel("D&atabases:", m_databases), m_databases}),
                           Column({CreateLabel("&Directories:", m_directories), m_directories})})}));
    layout()->setContentsMargins({});

    connect(m_databases, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is emptied; the loop then emits nothing.
        for (const QListWidgetItem* item : m_databases->selectedItems())
            emit DatabaseSelected(item->text());
    });
    connect(m_databases, &QListWidget::itemDoubleClicked, this, &DatabaseBrowser::DatabaseActivated);

    const auto enter = [this] {
        if (const QListWidgetItem* item = m_directories->currentItem())
            SetDirectory(QDir(m_directory).filePath(item->text()));
    };
    // Entering a directory clears this very list and deletes the clicked item. Queuing the call
    // lets the list finish with the double click first.
    connect(m_directories, &QListWidget::itemDoubleClicked, this, enter, Qt::QueuedConnection);
    // As a shortcut, Enter does not go on to the dialog's OK button.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(key, m_directories, enter, Qt::WidgetShortcut);
}

// An empty path is refused explicitly because QDir takes it for the current directory, which would
// pass the check for existence. Nothing is changed before both checks are through.
bool DatabaseBrowser::SetDirectory(const QString& directory)
{
    const QDir target(QDir::cleanPath(directory));
    if (directory.isEmpty() || !target.exists())
        return false;
    m_directory = target.absolutePath();
    m_location->setText(m_directory);

    QStringList subdirectories = target.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The entry ".." is joined to the path like any other name, and cleanPath resolves it:
    // "/data/a/.." becomes "/data". A root has no parent, so it gets no such entry.
    if (!target.isRoot())
        subdirectories.prepend("..");
    Fill(*m_directories, subdirectories, "folder");
    Fill(*m_databases, DatabaseFiles::ListDatabases(m_directory), "database");
    return true;
}

// The directories stay usable, so a place can still be chosen where no existing database is to be
// picked.
void DatabaseBrowser::DisableDatabaseList()
{
    m_databases->setEnabled(false);
}
