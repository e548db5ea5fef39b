// New, Open, Rename and Delete Database, and the recent databases at the end of the File menu.
#pragma once

#include "app/commands/Feature.h"
#include "database/DbOpnDlg.h"

#include <QObject>

class DatabaseCommands : public QObject, public Feature {
public:
    explicit DatabaseCommands(OXApp& application);

private:
    void SwitchDatabase(DatabaseDialogKind kind, const QString& action);
    void CmRenameDatabase();
    void CmDeleteDatabase();
    void CmOpenRecentDatabase(const QString& path);
    void FillRecentDatabases();
    void ShowDatabase();

    OXApp& m_application;
    QList<QAction*> m_recentItems;
};
