/*
 * Takes a typed or picked name to a full path, checks it by the rules of the dialog's kind, and
 * carries out the work. CanClose drives this: it splits the text, checks the name, renames or
 * creates, and closes the views where needed. Opening is left to RunDatabaseFileDialog, which
 * calls OpenChosenDatabase after the dialog has closed and shows the same dialog again if another
 * choice is possible. m_path and m_previousPath carry the new and the former database between
 * these steps.
 */
#include "database/DbOpnDlg.h"

#include "database/DatabaseBrowser.h"
#include "database/KVLastPath.h"
#include "database/NewDatabasePasswordsDialog.h"
#include "database/SwitchDatabase.h"
#include "database/translate/EarlierVersions.h"
#include "engine/FirstUsers.h"
#include "engine/OXDatabase.h"
#include "engine/whocat/OXUsers.h"
#include "os/Messages.h"
#include "os/Paths.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using Kind = DatabaseDialogKind;

constexpr int MaxNameLength = 8;
constexpr int MaxPathLength = 74;
// The field accepts whole paths, so it takes far more than a name; CheckName applies the two
// limits above.
constexpr int MaxTypedLength = 515;
constexpr char InvalidName[] = "Database name is not valid, please select another database name.";
constexpr char TooLong[] = "Database name is too long, please enter another name.";

struct KindInfo {
    HelpContext help;
    const char* title;
    const char* nameLabel = "Database &Name:";
};

// A kind without an entry makes at() throw, so a new kind needs a line here, and a look at
// MustExist and CanClose, which also decide by kind.
KindInfo InfoOf(Kind kind)
{
    static const std::map<Kind, KindInfo> table = {
        {Kind::Open, {HelpContext{816}, "Open Database"}},
        {Kind::Create, {HelpContext{813}, "Create New Database"}},
        {Kind::Rename, {HelpContext{814}, "Rename Database", "&New Database Name:"}},
        {Kind::Rebuild, {HelpContext{836}, "Rebuild Database"}},
        {Kind::SynchronizeWith, {HelpContext{685}, "Open Database"}},
        {Kind::RestoreTarget, {help::None, "", "&New Database Name:"}},
    };
    return table.at(kind);
}

// An empty result is expected when nothing is known; the constructor's SetDirectory refuses it and
// the files directory is shown instead.
QString StartDirectory(Kind kind)
{
    if (kind != Kind::Open)
        return CurrentDatabase().Path().isEmpty() ? QString() : CurrentDatabase().Directory();
    // The newest database of whoever is logged in to the open one: a single-user one goes by its own name.
    const QString user =
        CurrentDatabase().IsOpen() ? CurrentDatabase().Users().TrueUserName() : DatabaseHost::Require().UserName();
    const std::vector<RecentDatabase> recent = KVLastPath().Recent(user);
    return recent.empty() ? QString() : recent.front().directory;
}

/// Whoever the open database goes by makes the new one: a single-user database goes by its own name, not by the last
/// login to a shared one.
QString FirstUserOfNewDatabase()
{
    const QString name =
        CurrentDatabase().IsOpen() ? CurrentDatabase().Users().TrueUserName() : DatabaseHost::Require().UserName();
    return name.isEmpty() ? "Supervisor" : name;
}

// For these kinds the name must belong to an existing database; CheckName then skips the rules for
// length and characters.
bool MustExist(Kind kind)
{
    return kind == Kind::Open || kind == Kind::Rebuild || kind == Kind::SynchronizeWith;
}

} // namespace

DbOpnDlg::DbOpnDlg(DatabaseDialogKind kind, QWidget* parent)
    : OXDialog(InfoOf(kind).help, parent, InfoOf(kind).title)
    , m_kind(kind)
    , m_name(Named<QLineEdit>("name"))
    , m_browser(new DatabaseBrowser)
{
    m_name->setMaxLength(MaxTypedLength);
    Body()->addLayout(Form({{InfoOf(kind).nameLabel, m_name}}));
    Body()->addWidget(m_browser);
    // Covers both an empty start directory and one that no longer exists.
    if (!m_browser->SetDirectory(StartDirectory(kind)))
        m_browser->SetDirectory(Paths::FilesDirectory());

    if (kind == Kind::Create)
        AddTypeChoice();
    if (kind == Kind::RestoreTarget)
        m_browser->DisableDatabaseList();
    // Renaming keeps the database in its directory, so the browser shows the place but cannot be
    // used to leave it.
    if (kind == Kind::Rename) {
        setWindowTitle(windowTitle() + ' ' + CurrentDatabase().Name());
        m_browser->setEnabled(false);
    }
    // For Open, the browser may start in another directory than that of the open database. The
    // name is proposed only if a database of that name is there.
    if ((kind == Kind::Open || kind == Kind::Rename) &&
        DatabaseFiles::Exists(m_browser->Directory() + '/' + CurrentDatabase().Name()))
        ProposeName(CurrentDatabase().Name());

    // textEdited reports the user's typing and not setText, so neither ProposeName nor the
    // correction in RefuseExtension sets off the check again.
    connect(m_name, &QLineEdit::textEdited, this, &DbOpnDlg::RefuseExtension);
    connect(m_browser, &DatabaseBrowser::DatabaseSelected, this, &DbOpnDlg::ProposeName);
    connect(m_browser, &DatabaseBrowser::DatabaseActivated, this, &DbOpnDlg::accept);
}

// Only Create comes here; for other kinds m_multiUser stays null. AskPasswords and CreateDatabase
// use it unchecked and must therefore be reached for Create alone.
void DbOpnDlg::AddTypeChoice()
{
    auto* singleUser = Named<QRadioButton>("singleUser", "&Single User");
    singleUser->setChecked(true);
    m_multiUser = Named<QRadioButton>("multiUser", "&Multi User");
    Body()->addWidget(Group("DataBase Type", Row({singleUser, m_multiUser, Stretch})));
}

void DbOpnDlg::ProposeName(const QString& name)
{
    m_name->setText(name);
    m_name->selectAll();
}

// Acts at the first character after the period: "data." is left alone, "data.d" is cut back to
// "data". Text with a slash never matches, nor does one with an asterisk after the period.
void DbOpnDlg::RefuseExtension(const QString& text)
{
    // While a path is being typed, a period may still turn out to belong to a directory.
    static const QRegularExpression nameWithExtension(R"(^([^./]+)\.[^/*]+$)");
    const QRegularExpressionMatch match = nameWithExtension.match(text);
    if (!match.hasMatch())
        return;
    m_name->setText(match.captured(1));
    ShowWarning("Extensions are not required, please specify database name without the extension.");
}

QString DbOpnDlg::SplitTypedName()
{
    const QString typed = m_name->text().trimmed();
    // Without a name the path would be the directory's own, naming a database after it one level up.
    if (typed.isEmpty())
        return {};
    // Relative text is resolved against the browser's directory, while an absolute path stands by
    // itself. With "/data" shown, "sub/sales" ends up as "/data/sub/sales".
    const QFileInfo file(QDir(m_browser->Directory()), typed);
    // "sub/" and ".." name a directory and no database. The browser goes there and the field is
    // cleared for the name; the empty result keeps the dialog open. A directory that cannot be
    // entered leaves the text as it was.
    if (file.fileName().isEmpty() || file.fileName() == "..") {
        if (m_kind != Kind::Rename && m_browser->SetDirectory(file.absoluteFilePath()))
            m_name->clear();
        return {};
    }

    QDir directory(file.absolutePath());
    if (m_kind == Kind::Rename && directory.path() != m_browser->Directory()) {
        ShowInformation("The directory will be ignored in renaming the database.");
        directory.setPath(m_browser->Directory());
    }
    // Only the last extension is dropped, so "a.b.c" gives "a.b". A name with nothing before its
    // sole period, such as ".x", gives no name at all.
    const QString name = file.completeBaseName();
    if (name.isEmpty())
        return {};
    return directory.filePath(name);
}

// The limit of 74 holds for the whole path, the limit of 8 for the last part of a new one. So
// "customers", with nine characters, is refused as a new name but passes here when that database
// exists.
bool DbOpnDlg::CheckName()
{
    if (MustExist(m_kind))
        return DatabaseFiles::Exists(m_path) || RefuseName(InvalidName);
    // A database that was given a longer name elsewhere keeps it; a new name is never cut short without a word.
    const bool newName = !DatabaseFiles::Exists(m_path);
    if (m_path.size() > MaxPathLength || (newName && QFileInfo(m_path).fileName().size() > MaxNameLength))
        return RefuseName(TooLong);
    // Only the file name is tested, because the directory may rightly hold a colon after a drive
    // letter.
    static const QRegularExpression unportable(R"([*?"<>|:\\])");
    const QFileInfo directory(QFileInfo(m_path).path());
    const bool usable =
        directory.isDir() && directory.isWritable() && !QFileInfo(m_path).fileName().contains(unportable);
    return usable || RefuseName(InvalidName);
}

bool DbOpnDlg::RefuseName(const QString& message)
{
    m_name->clear();
    return Refuse(m_name, message);
}

bool DbOpnDlg::RefuseIfExists()
{
    const bool exists = DatabaseFiles::Exists(m_path);
    if (exists)
        ShowInformation("File already exists.", text::ProductName);
    return exists;
}

// The order matters: whatever the user can still refuse comes before the views close and the open
// database is touched. RestoreTarget ends after the name check, as only the path is wanted. Rename
// leaves the views open and counts an unchanged path as done.
bool DbOpnDlg::CanClose()
{
    m_path = SplitTypedName();
    if (m_path.isEmpty() || !CheckName())
        return false;
    if (m_kind == Kind::RestoreTarget)
        return true;
    if (m_kind == Kind::Rename)
        return m_path == OpenDatabasePath() || (!RefuseIfExists() && RenameDatabase());
    if (m_kind == Kind::Create && (RefuseIfExists() || !AskPasswords()))
        return false;

    // If the views cannot be closed, the dialog is given up as cancelled, not kept for another
    // name.
    if (!CloseViewsForDatabaseChange()) {
        reject();
        return false;
    }
    // Must be noted before CreateDatabase closes the open database, since a failure there or in
    // OpenChosenDatabase reopens this path.
    m_previousPath = OpenDatabasePath();
    // The same dialog may run several times, and a user proposed by an earlier Create must not
    // carry over.
    m_proposedUser.clear();
    if (m_kind == Kind::Create && !CreateDatabase())
        return false;
    m_opensWhenClosed = m_kind == Kind::Open || m_kind == Kind::Create;
    return true;
}

// A single-user database needs no passwords, so this succeeds without asking. Cancelling the
// password dialog makes CanClose return false while the former database is still open.
bool DbOpnDlg::AskPasswords()
{
    if (!m_multiUser->isChecked())
        return true;
    NewDatabasePasswordsDialog dialog(this, FirstUserOfNewDatabase());
    if (!dialog.Execute())
        return false;
    m_passwords = dialog.Passwords();
    return true;
}

bool DbOpnDlg::CreateDatabase()
{
    const DatabaseKind type = m_multiUser->isChecked() ? DatabaseKind::Network : DatabaseKind::SingleUser;
    // Read before the database is closed, because the name comes from the open database's users
    // when there is one.
    const QString creator = FirstUserOfNewDatabase();
    DatabaseHost::Require().CloseDatabase();
    if (!Succeeded(CurrentDatabase().Create(m_path, type, creator, m_passwords), "The database cannot be created.")) {
        ReopenDatabase(m_previousPath);
        return false;
    }
    // Under the guest's name, or none, the maker works as the Supervisor.
    if (type == DatabaseKind::Network)
        m_proposedUser = MakesOwnUser(creator) ? creator : text::Supervisor;
    return true;
}

// The new path enters the recent list only once the rename has succeeded. A failure to record it
// is reported, but the rename still counts as done.
bool DbOpnDlg::RenameDatabase()
{
    if (!Succeeded(CurrentDatabase().Rename(m_path), "The database cannot be renamed."))
        return Refuse(m_name);
    CurrentDatabase().Listener().NotifyUi(CurrentDatabase().Name());
    // As when it opened: a single-user database goes by its own name, not by the last login to a shared one.
    ReportError(KVLastPath().AddRecent(m_path, CurrentDatabase().Users().TrueUserName()));
    return true;
}

// Relies on the m_path, m_previousPath and m_proposedUser left by the last accepted CanClose.
// After a failure the reopening decides the answer: ChooseAgain if the former database is back,
// else NoDatabase.
DbOpnDlg::Opening DbOpnDlg::OpenChosenDatabase()
{
    m_opensWhenClosed = false;
    const Result result = DatabaseHost::Require().OpenDatabase(m_path, m_proposedUser);
    if (result == Result::Ok)
        return Opening::Opened;
    if (result == Result::NotADatabase)
        OfferOlderDatabaseCopy(parentWidget(), m_path);
    return ReopenDatabase(m_previousPath) ? Opening::ChooseAgain : Opening::NoDatabase;
}

// One dialog object serves every round, so after a failed opening it still shows the directory
// last chosen. Kinds that open nothing return their path after the first acceptance.
std::optional<QString> RunDatabaseFileDialog(DatabaseDialogKind kind, QWidget* parent)
{
    if (LinkMode* linking = LinkMode::Get())
        linking->EndLinkMode();
    DbOpnDlg dialog(kind, parent);
    while (dialog.Execute()) {
        if (!dialog.OpensWhenClosed())
            return dialog.Path();
        switch (dialog.OpenChosenDatabase()) {
        case DbOpnDlg::Opening::Opened:
            return dialog.Path();
        case DbOpnDlg::Opening::NoDatabase:
            return std::nullopt;
        case DbOpnDlg::Opening::ChooseAgain:
            // Leaves the switch only; the loop then shows the dialog again.
            break;
        }
    }
    return std::nullopt;
}

// The proposed name is set after construction, which proposes none for this kind. Accepting closes
// no views and creates nothing; the caller just gets the path.
std::optional<QString> RunRestoreTargetDialog(const QString& caption, QWidget* parent, const QString& proposedName)
{
    DbOpnDlg dialog(Kind::RestoreTarget, parent);
    dialog.setWindowTitle(caption);
    dialog.ProposeName(proposedName);
    return dialog.Execute() ? std::optional(dialog.Path()) : std::nullopt;
}
