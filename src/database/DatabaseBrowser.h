// Two lists side by side: the databases of a directory, and the directories that lead on from it.
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

class DatabaseBrowser : public QWidget {
    Q_OBJECT

public:
    DatabaseBrowser();

    QString Directory() const { return m_directory; }
    /// Returns false, and stays, when there is no such directory.
    bool SetDirectory(const QString& directory);
    void DisableDatabaseList();

signals:
    void DatabaseSelected(const QString& name);
    void DatabaseActivated();

private:
    QString m_directory;
    QLineEdit* m_location;
    QListWidget* m_databases;
    QListWidget* m_directories;
};
