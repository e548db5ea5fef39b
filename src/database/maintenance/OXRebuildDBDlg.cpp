/*
 * Rebuilds a whole database and keeps the old files under a backup name, or repairs the dates of
 * recurring entries in the open database. Both dialogs do the engine's work inside CanClose() and
 * turn reject() into a cancel request while the gauge runs. The functions around the whole rebuild
 * keep a fixed order: unsaved entries are checked, the open views are remembered, views and
 * database close, the dialog runs, then a database opens and before.Reopen() brings the views
 * back. The repair of recurring entries leaves the database open.
 */
#include "database/maintenance/OXRebuildDBDlg.h"

#include "database/DbOpnDlg.h"
#include "database/SwitchDatabase.h"
#include "database/exchange/KVThermometerFeedback.h"
#include "engine/OXDatabase.h"
#include "engine/maintenance/KVDBRebuilder.h"
#include "engine/maintenance/SeriesDates.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "shell/EntryDialogList.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr HelpContext RebuildHelp{631};
constexpr int LongestBackupName = 32;
constexpr int LongestDirectory = 514;

QString ResultMessage(Result result)
{
    if (result == Result::AlreadyExists)
        return "File already exists.";
    if (result == Result::DatabaseInUse)
        return "Database is currently in use.";
    return {};
}

/// A damaged file gives up what it can, and the user hears what stayed behind in the old files.
QString SuccessMessage(const KVDBRebuilder& rebuilder, const QString& backupName)
{
    QString message = "Database successfully rebuilt.";
    // Lost rows are mentioned on their own when no entry is counted as lost. With 3 lost entries
    // the count is given and the rows go unsaid, but either loss adds the sentence about the old
    // files.
    if (rebuilder.LostEntries() > 0)
        message += QString("\n\n%1 entries could not be read from the damaged file.").arg(rebuilder.LostEntries());
    else if (rebuilder.LostRows())
        message += "\n\nSome of the damaged file could not be read.";
    if (rebuilder.LostEntries() > 0 || rebuilder.LostRows())
        message += QString(" The old files stay whole under the name %1.").arg(backupName);
    return message;
}

} // namespace

OXRebuildDBDlg::OXRebuildDBDlg(const QString& databasePath, QWidget* parent)
    : OXDialog(RebuildHelp, parent, "Database Rebuild")
    , m_databasePath(databasePath)
    , m_backupName(Named<QLineEdit>("backup"))
    , m_temporaryDirectory(Named<QLineEdit>("directory"))
    , m_progress(new KVThermometerFeedback)
{
    m_backupName->setMaxLength(LongestBackupName);
    m_temporaryDirectory->setMaxLength(LongestDirectory);
    m_temporaryDirectory->setText(QDir::toNativeSeparators(QFileInfo(databasePath).absolutePath()));
    m_temporaryDirectory->setMinimumWidth(m_temporaryDirectory->fontMetrics().averageCharWidth() * 48);

    const QString name = QFileInfo(databasePath).fileName();
    Body()->addWidget(CreateLabel(QString("Rebuilding database %1").arg(name)));
    Body()->addLayout(Form({{"&Backup name", m_backupName}, {"&Directory for temporary files", m_temporaryDirectory}}));
    Body()->addWidget(m_progress);
    m_progress->hide();
    Button(QDialogButtonBox::Ok)->setText("&Start rebuild");
}

void OXRebuildDBDlg::reject()
{
    // Cancel() asks the running rebuild to stop; the dialog stays until RunRebuild() has its
    // result.
    if (m_progress->IsRunning())
        m_progress->Cancel();
    else
        OXDialog::reject();
}

bool OXRebuildDBDlg::CanClose()
{
    if (m_progress->IsRunning())
        return false;
    const QString name = m_backupName->text().trimmed();
    if (name.isEmpty())
        return Refuse(m_backupName, "A backup name must be provided.", {}, MessageKind::Error);
    // The backup goes beside the database, under a name of its own.
    if (!IsPlainFileName(name) || name.contains('.'))
        return Refuse(m_backupName, "Database name is invalid, please enter another name.");
    // The backup shares the folder with the database, so an equal name would mean the same file:
    // "DIARY" is refused for "Diary".
    if (name.compare(QFileInfo(m_databasePath).fileName(), Qt::CaseInsensitive) == 0)
        return Refuse(m_backupName, "Backup name cannot be same as rebuild name.", {}, MessageKind::Error);
    return RunRebuild(QFileInfo(m_databasePath).absoluteDir().filePath(name));
}

bool OXRebuildDBDlg::RunRebuild(const QString& backupPath)
{
    QPushButton* help = Buttons()->button(QDialogButtonBox::Help);
    Button(QDialogButtonBox::Ok)->hide();
    if (help)
        help->hide();
    m_progress->Start({m_backupName, m_temporaryDirectory}, *Buttons());
    m_progress->show();

    KVDBRebuilder rebuilder;
    const QString directory = QDir::fromNativeSeparators(m_temporaryDirectory->text().trimmed());
    const Result result = rebuilder.Rebuild(backupPath, m_databasePath, directory, *m_progress);
    if (result == Result::Ok) {
        m_progress->hide();
        ShowInformation(SuccessMessage(rebuilder, QFileInfo(backupPath).fileName()));
        return true;
    }

    // The dialog stays for another try.
    const QString message = ResultMessage(result);
    if (!message.isEmpty())
        ShowWarning(message);
    else
        ReportError(result, "The database was not rebuilt.");
    m_progress->hide();
    // The used gauge gives way to a new one for the next try. reject() and CanClose() ask
    // m_progress whether a rebuild runs, so the pointer must be replaced as soon as its object is
    // gone.
    delete m_progress;
    m_progress = new KVThermometerFeedback;
    Body()->addWidget(m_progress);
    m_progress->hide();
    // From here on the setup of the run is undone: Start() was given the buttons and both fields,
    // and OK and Help were hidden. The pointer help is null when the dialog has no such button.
    for (QAbstractButton* button : Buttons()->buttons())
        button->setEnabled(true);
    Button(QDialogButtonBox::Ok)->show();
    if (help)
        help->show();
    m_backupName->setEnabled(true);
    m_temporaryDirectory->setEnabled(true);
    m_backupName->setFocus();
    // Back to the size it had before the gauge was shown.
    adjustSize();
    return false;
}

void RebuildEntireDatabase()
{
    if (!CheckUnsavedEntryDialogs("rebuilding database"))
        return;
    // Path and views are noted while they still exist, since the file dialog closes the views and
    // CloseDatabase() the database.
    const QString previous = OpenDatabasePath();
    const OpenViews before;
    // The dialog closes the views.
    const std::optional<QString> chosen = RunDatabaseFileDialog(DatabaseDialogKind::Rebuild, MainWindow());
    if (!chosen)
        return;
    DatabaseHost& host = DatabaseHost::Require();
    host.CloseDatabase();
    OXRebuildDBDlg dialog(*chosen, MainWindow());
    // After a success the rebuilt database opens, even if another was open before; after a cancel
    // or a failure the previous one comes back. With A open and B chosen, that means B or A.
    const QString reopened = dialog.Execute() ? *chosen : previous;
    // The path is empty when no database was open before and the rebuild did not succeed, so there
    // is nothing to reopen. If RequireDatabase() then succeeds, the startup views open in place of
    // the remembered ones.
    if (reopened.isEmpty() || host.OpenDatabase(reopened) != Result::Ok) {
        if (host.RequireDatabase())
            ViewHost::Require().OpenStartupViews();
        return;
    }
    before.Reopen();
}

Result OfferRebuild(const QString& path)
{
    // A rebuilt database that still does not open is reported, not offered again.
    static bool offering = false;
    // Opening the path again further down can report the damage anew and come back here; the flag
    // ends that circle.
    if (offering)
        return Result::Damaged;
    const QString question =
        "Database %1 is damaged: some of it cannot be read.\n\nWould you like to rebuild it now? The rebuild keeps "
        "whatever can still be read, and the old files stay whole under a backup name that you choose.";
    if (!AskYesNo(question.arg(QDir::toNativeSeparators(path))) || !CheckUnsavedEntryDialogs("rebuilding database"))
        return Result::Cancelled;
    offering = true;
    // Resets the flag on each return below; otherwise no later damage would be offered a rebuild.
    const auto done = qScopeGuard([] { offering = false; });

    const OpenViews before;
    DatabaseHost& host = DatabaseHost::Require();
    // Offered for the database that is open, the rebuild closes it, and so leaves the user with one when it cannot be
    // opened again. Offered while a database opens, the opening falls back on its own.
    const bool wasOpen = CurrentDatabase().IsOpen();
    if (wasOpen && !CloseViewsForDatabaseChange())
        return Result::Cancelled;
    host.CloseDatabase();
    OXRebuildDBDlg dialog(path, MainWindow());
    const bool rebuilt = dialog.Execute();
    // Without the rebuild, a database that still opens is there to work with as before.
    if (const Result reopened = host.OpenDatabase(path); reopened != Result::Ok) {
        if (wasOpen && host.RequireDatabase())
            ViewHost::Require().OpenStartupViews();
        // The caller hears of the failed opening even when RequireDatabase() has succeeded in the
        // meantime.
        return reopened;
    }
    before.Reopen();
    return rebuilt ? Result::Ok : Result::Cancelled;
}

OXRebuildCycDlg::OXRebuildCycDlg(QWidget* parent)
    : OXDialog(RebuildHelp, parent, "Rebuild Recurring & Multiday Entries")
    , m_progress(new KVThermometerFeedback)
{
    Body()->addWidget(CreateWrappedLabel(
        "This operation will repair damage to the recurring entries in the current database.  Use this operation if "
        "your recurring entries are not displaying correctly.\n\nThis routine may also be used to repair the start "
        "and end dates on multiday events."));
    Body()->addWidget(CreateLabel("Press OK to start this operation"));
    Body()->addWidget(CreateLabel("Rebuilding Recurring & Multiday Entries..."));
    Body()->addWidget(m_progress);
}

void OXRebuildCycDlg::reject()
{
    if (m_progress->IsRunning())
        m_progress->Cancel();
    else
        OXDialog::reject();
}

bool OXRebuildCycDlg::CanClose()
{
    if (m_progress->IsRunning())
        return false;
    m_progress->Start({}, *Buttons());
    ReportError(RebuildSeriesDates(CurrentDatabase(), *m_progress), "The recurring entries were not rebuilt.");
    // True after a failure or a cancel as well: unlike OXRebuildDBDlg, this dialog has no input to
    // correct for another try.
    return true;
}

void RebuildRecurringEntries()
{
    const OpenViews before;
    // The repair works on the open database, so just the views close. If they do not, the command
    // ends before anything is changed.
    if (!CloseViewsForDatabaseChange())
        return;
    OXRebuildCycDlg(MainWindow()).Execute();
    before.Reopen();
}
