// The one dialog in which a database is chosen or named: to open, create, rename, rebuild, synchronize or restore it.
#pragma once

#include "engine/OXDatabase.h"
#include "ui/OXDialog.h"

#include <optional>

class DatabaseBrowser;
class QLineEdit;
class QRadioButton;

enum class DatabaseDialogKind { Open, Create, Rename, Rebuild, SynchronizeWith, RestoreTarget };

/// Open, Create and Rename do their work before the dialog closes. Rebuild and SynchronizeWith close the views.
class DbOpnDlg : public OXDialog {
    Q_OBJECT

public:
    DbOpnDlg(DatabaseDialogKind kind, QWidget* parent);

    void ProposeName(const QString& name);
    /// The chosen directory and name.
    QString Path() const { return m_path; }

protected:
    bool CanClose() override;

private:
    void AddTypeChoice();
    void RefuseExtension(const QString& text);
    /// Empty when only a directory was typed, which is then shown.
    QString SplitTypedName();
    bool CheckName();
    bool RefuseName(const QString& message);
    bool RefuseIfExists();
    /// A network database's supervisor must have a password from the start. False when the user would not give it.
    bool AskPasswords();
    bool CreateDatabase();
    bool RenameDatabase();
    bool OpenChosenDatabase(const QString& previousPath);

    DatabaseDialogKind m_kind;
    QLineEdit* m_name;
    DatabaseBrowser* m_browser;
    QRadioButton* m_multiUser = nullptr;
    QString m_path;
    FirstPasswords m_passwords;
};

/// Both give the chosen path, or nothing when the user cancelled. After a failed attempt to open or create, no database
/// may be open any longer: see DatabaseHost::RequireDatabase.
std::optional<QString> RunDatabaseFileDialog(DatabaseDialogKind kind, QWidget* parent = nullptr);
std::optional<QString> RunRestoreTargetDialog(const QString& caption, QWidget* parent, const QString& proposedName);
