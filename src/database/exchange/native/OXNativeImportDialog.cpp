/*
 * Reads the chosen file and imports it while the dialog is still open. The import runs inside
 * CanClose, so the dialog stays until it has ended, and m_progress serves both as the display and
 * as the sign that a run is under way. Both reject and CanClose ask it first, since the user may
 * press a button in the middle of a run.
 */
#include "database/exchange/native/OXNativeImportDialog.h"

#include "database/exchange/ExchangeHelp.h"
#include "database/exchange/FileNameRow.h"
#include "database/exchange/ImportReport.h"
#include "database/exchange/KVThermometerFeedback.h"
#include "database/exchange/native/OXNativeImportUIFunctor.h"
#include "engine/exchange/KVImportEngine.h"
#include "engine/settings/OXInitFile.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "shell/Shell.h"

#include <QBoxLayout>

namespace {

constexpr char Section[] = "Import";
constexpr char FileKey[] = "File";

} // namespace

OXNativeImportDialog::OXNativeImportDialog(QWidget* parent)
    : OXDialog(help::Import, parent, "Import")
    , m_file(new FileNameRow("I&mport From:", FileNameRow::Purpose::Open))
    , m_progress(new KVThermometerFeedback)
{
    m_file->SetFileName(ReadSettingString(Section, FileKey));
    Body()->addWidget(m_file);
    Body()->addWidget(m_progress);
    m_progress->hide();
}

void OXNativeImportDialog::reject()
{
    // Only asks the import to stop. The dialog itself closes when Import returns and CanClose
    // answers true.
    if (m_progress->IsRunning())
        m_progress->Cancel();
    else
        OXDialog::reject();
}

bool OXNativeImportDialog::CanClose()
{
    // Confirming again during a run must not start a second import inside the first.
    if (m_progress->IsRunning())
        return false;
    const Fallible<QByteArray> file = ReadFile(m_file->FileName());
    if (!Succeeded(file.Status(), text::UnableToOpenImportFile)) {
        // The user corrects the name in place, without opening the dialog again.
        m_file->setFocus();
        return false;
    }
    // The name is remembered only once the file could be read. A failure to store it is reported
    // but does not hold up the import.
    ReportError(WriteSettingString(Section, FileKey, m_file->FileName()));
    Import(*file);
    // Also after a failed import, whose message Import has already shown.
    return true;
}

void OXNativeImportDialog::Import(const QByteArray& file)
{
    m_progress->Start({m_file}, *Buttons());
    m_progress->show();
    m_progress->Begin("Importing...");

    OXNativeImportUIFunctor questions(this);
    KVImportEngine importer(CurrentDatabase(), questions);
    // Taken before the import changes the database, as the starting point for the reports below.
    const qint64 entriesBefore = CountVisibleEntries();
    const Result result = importer.Import(file, *m_progress);
    if (result == Result::Damaged)
        ShowWarning("Unable to read from export file.\nExport file is corrupted or missing.");
    else if (result == Result::NewerVersion)
        ShowWarning("Unable to read from export file.\nIt was written by a newer version of the program.");
    else if (result != Result::Ok)
        ReportImportFailure(result, entriesBefore, ImportRetry::SkipsThem);
    else {
        m_progress->End();
        ReportImport(entriesBefore, importer.Omissions(), importer.Matches());
    }
}
