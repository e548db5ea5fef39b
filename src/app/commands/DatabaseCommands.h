// New, Open, Rename and Delete Database, and the recent databases at the end of the File menu.
#pragma once

#include "app/commands/Feature.h"
#include "database/DbOpnDlg.h"

#include <QObject>

class DatabaseHost;

class DatabaseCommands : public QObject, public Feature {
public:
    explicit DatabaseCommands(DatabaseHost& host);

private:
    void SwitchDatabase(DatabaseDialogKind kind, const QString& action);
    void CmRenameDatabase();
    void CmDeleteDatabase();
    void CmOpenRecentDatabase(const QString& path);
    void FillRecentDatabases();
    void ShowDatabase();

    DatabaseHost& m_host;
    QList<QAction*> m_recentItems;
};
