// The one dialog in which a database is chosen or named: to open, create, rename, rebuild, synchronize or restore it.
#pragma once

#include "engine/OXDatabase.h"
#include "ui/OXDialog.h"

#include <optional>

class DatabaseBrowser;
class QLineEdit;
class QRadioButton;

enum class DatabaseDialogKind { Open, Create, Rename, Rebuild, SynchronizeWith, RestoreTarget };

/// Create and Rename do their work before the dialog closes; Open and Create open the database once it is closed, so
/// that the login does not stand on it. Rebuild and SynchronizeWith close the views.
class DbOpnDlg : public OXDialog {
    Q_OBJECT

public:
    enum class Opening { Opened, ChooseAgain, NoDatabase };

    DbOpnDlg(DatabaseDialogKind kind, QWidget* parent);

    void ProposeName(const QString& name);
    /// The chosen directory and name.
    QString Path() const { return m_path; }
    /// Whether the chosen database is still to be opened, by OpenChosenDatabase, now that the dialog was accepted.
    bool OpensWhenClosed() const { return m_opensWhenClosed; }
    /// After a failure the database that was open before is open again, and the user may choose another; when it
    /// cannot be, no database is open.
    Opening OpenChosenDatabase();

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

    DatabaseDialogKind m_kind;
    QLineEdit* m_name;
    DatabaseBrowser* m_browser;
    QRadioButton* m_multiUser = nullptr;
    QString m_path;
    FirstPasswords m_passwords;
    QString m_previousPath;
    /// Whom the login offers: the one who just made a network database, or else the program's user.
    QString m_proposedUser;
    bool m_opensWhenClosed = false;
};

/// Both give the chosen path, or nothing when the user cancelled. After a failed attempt to open or create, no database
/// may be open any longer: see DatabaseHost::RequireDatabase.
std::optional<QString> RunDatabaseFileDialog(DatabaseDialogKind kind, QWidget* parent = nullptr);
std::optional<QString> RunRestoreTargetDialog(const QString& caption, QWidget* parent, const QString& proposedName);
