/*
 * Lists the add-on databases of one folder and either opens the chosen one in place of the current
 * database or copies its entries into it. An import passes through two engines: ExportAll() writes
 * the whole add-on to a temporary file, and KVImportEngine reads those bytes into the open
 * database while OXMergeUIFunctor answers its questions. CanClose() picks between the two ways,
 * and its result decides whether the dialog goes away.
 */
#include "database/maintenance/KVMergeDBDLG.h"

#include "database/SwitchDatabase.h"
#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/exchange/KVDBNativeExport.h"
#include "engine/exchange/KVImportEngine.h"
#include "engine/maintenance/SecondDatabaseListener.h"
#include "engine/query/KVViewQuery.h"
#include "os/Files.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/OXThermoDialogBase.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>

namespace {

constexpr HelpContext MergeHelp{688};
constexpr char AddOnFolder[] = "grandel";

/// Keeps what the open database has, without a question; an unknown user's entries go to the current user.
class OXMergeUIFunctor : public OXImportUIFunctor {
public:
    ReconcileAnswer Reconcile(const OXEntry&, const OXEntry&, const QStringList&) override
    {
        return ReconcileAnswer::Existing;
    }
    UnknownUserChoice AskUnknownUser(const QString&, bool mayAdd) override
    {
        // An unknown user is added where the import allows it; without that permission the entries
        // go to the current user.
        return mayAdd ? UnknownUserChoice::Add : UnknownUserChoice::AssignToCurrentUser;
    }
};

/// The whole add-on database as an export file, which the import then reads like any other.
Fallible<QByteArray> ExportAll(OXDatabase& addOn)
{
    KVViewQuery query(addOn);
    query.SelectAll();
    OXThermoDialogBase progress(MainWindow(), "Export Phase");
    const Fallible<OXEntrySet> ids = query.CollectSearchIds(progress);
    KV_TRY(ids.Status());

    QTemporaryFile file(QDir(QDir::tempPath()).filePath("KVT-XXXXXX"));
    if (!file.open())
        return FileFailure(file);
    KV_TRY(KVDBNativeExport(addOn, file).WriteEntries(*ids, ExportedNames::OfTheEntries, progress).Status());
    // Reading starts at the file position, which writing has moved on, so the seek to 0 must come
    // before readAll(). The flush brings a failed write to light here.
    if (!file.flush() || !file.seek(0))
        return FileFailure(file);
    return file.readAll();
}

} // namespace

QString AddOnDirectory(const QString& programDirectory)
{
    return QDir(programDirectory).filePath(AddOnFolder);
}

KVMergeDBDLG::KVMergeDBDLG(QWidget* parent, const QString& programDirectory)
    : OXDialog(MergeHelp, parent, "View/Import Grandel Data")
    , m_directory(AddOnDirectory(programDirectory))
    , m_list(Named<QListWidget>("list"))
    , m_view(Named<QRadioButton>("view", "View"))
    , m_import(Named<QRadioButton>("import", "Import"))
{
    Body()->addWidget(CreateLabel("Select the data you wish to view or import."));
    Body()->addLayout(Row({m_list, Column({m_view, m_import, Stretch})}));
    Body()->addWidget(CreateLabel("Additional Grandel Databases may be installed by running setup from"));
    Body()->addWidget(CreateLabel("your Kelvane Organizer CD."));
    m_view->setChecked(true);

    for (const QFileInfo& file : QDir(m_directory).entryInfoList({"*.evl"}, QDir::Files, QDir::Name)) {
        const QString name = file.fileName();
        // The entry shows the name up to its first dot, and CanClose() builds the path from that
        // text: "Demo.evl" is listed as "Demo" and opened without an extension.
        m_list->addItem(name.left(name.indexOf('.')));
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        return;
    }
    m_list->addItems(
        {"!!No Grandel data was found!!", "!!Use 'Setup' on your Kelvane CD!!", "!!to install Grandel data.!!"});
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // With OK disabled, the lines of the notice cannot be taken for a database name.
    for (QWidget* control : QList<QWidget*>{m_view, m_import, Button(QDialogButtonBox::Ok)})
        control->setEnabled(false);
}

bool KVMergeDBDLG::CanClose()
{
    const QListWidgetItem* chosen = m_list->currentItem();
    if (!chosen)
        return false;
    const QString path = QDir(m_directory).filePath(chosen->text());
    if (m_view->isChecked())
        return ViewAddOn(path);
    const QString open = OpenDatabasePath();
    // Absolute paths are compared without regard to case, so a relative or differently capitalized
    // spelling of the open database is still recognized. Viewing has returned above and skips this
    // test.
    if (QFileInfo(path).absoluteFilePath().compare(QFileInfo(open).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        ShowInformation("Can't merge a database with itself.");
        return false;
    }
    // ImportAddOn() reports its own failures and returns nothing, so the notification goes out and
    // the dialog closes whatever the outcome.
    ImportAddOn(path);
    CurrentDatabase().Listener().NotifyUi(CurrentDatabase().Name());
    return true;
}

bool KVMergeDBDLG::ViewAddOn(const QString& path)
{
    if (!CloseViewsForDatabaseChange()) {
        reject();
        return false;
    }
    // The path is noted first, because a failed OpenDatabase() needs it for the way back.
    const QString previous = OpenDatabasePath();
    if (DatabaseHost::Require().OpenDatabase(path) == Result::Ok)
        return true;
    // Back at the previous database the dialog has done what it can; without one it stays for another choice.
    return ReopenDatabase(previous);
}

void KVMergeDBDLG::ImportAddOn(const QString& path)
{
    // Declared before addOn, which is constructed with it, so that it is destroyed later.
    SecondDatabaseListener listener(CurrentDatabase().Listener());
    OXDatabase addOn(listener);
    if (!Succeeded(addOn.Open(path, DatabaseHost::Require().UserName()), "The add-on data cannot be opened."))
        return;
    const Fallible<QByteArray> exported = ExportAll(addOn);
    // The exported bytes stand on their own, so the add-on can close before the import begins.
    addOn.Close();
    if (!Succeeded(exported.Status(), "The add-on data cannot be read."))
        return;

    OXThermoDialogBase progress(MainWindow(), "Import Phase");
    OXMergeUIFunctor answers;
    ReportError(KVImportEngine(CurrentDatabase(), answers).Import(*exported, progress),
                "The add-on data was not imported.");
}
