/*
 * Gathers the choices for an export into one ExportRequest and carries it out inside the dialog.
 * The selected row decides the format and the page of options. On OK, CanClose checks the request,
 * saves the settings and runs the export while the dialog is still open, with the progress page in
 * place of the options. Events are handled during that work, so both reject and CanClose first ask
 * whether it is running.
 */
#include "database/exchange/export/OXExportDialog.h"

#include "controls/lists/OXODListBox.h"
#include "database/exchange/ExchangeHelp.h"
#include "database/exchange/FileNameRow.h"
#include "database/exchange/KVThermometerFeedback.h"
#include "database/exchange/export/FieldOrderPage.h"
#include "database/exchange/export/WhichEntriesBox.h"
#include "engine/format/Formatting.h"
#include "engine/settings/OXInitFile.h"
#include "os/Clock.h"
#include "os/Messages.h"
#include "shell/Services.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <span>

namespace {

// Read by the constructor and written by SaveSettings, so that the dialog opens with the last file
// name.
constexpr char FileKey[] = "File";

struct Choice {
    const char* name;
    const char* text;
};

/// In the orders of ExportedNames and ArchiveMode.
constexpr Choice NameChoices[] = {{"theirNames", "Their categories and assignees"},
                                  {"allNames", "All categories and assignees in database"}};
// Request casts the checked id straight to the enumeration, so moving a line here without its
// enumerator would swap, say, exporting with deleting.
constexpr Choice ArchiveChoices[] = {{"exportOnly", "Export Entries but do not delete"},
                                     {"exportAndDelete", "Export and Delete Entries"},
                                     {"deleteOnly", "Delete Entries but do not export"}};

/// A button's id in the group is its place among the choices. The first is checked.
QWidget* ChoicePage(const QString& title, std::span<const Choice> choices, QButtonGroup& group)
{
    QBoxLayout* column = Column({});
    for (const Choice& choice : choices) {
        auto* button = Named<QRadioButton>(choice.name, choice.text);
        // The count is taken before the button joins the column, which makes the ids 0, 1, 2.
        group.addButton(button, column->count());
        column->addWidget(button);
    }
    // An exclusive group with one button checked always has a checked id, so Request never casts
    // -1. The list of choices must not be empty, as there would be no button 0.
    group.button(0)->setChecked(true);
    // The page area is as tall as the tallest page: the few choices keep to the top of it.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addWidget(Group(title, column));
    layout->addStretch();
    return page;
}

QString ExportedEntries(qsizetype count, const QString& fileName)
{
    // A name typed without a folder is shown with the folder that the file went to.
    const QString file = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    if (count == 1)
        return QString("1 entry was exported to %1.").arg(file);
    // The file name goes in last, so that a "%1" within it is not taken for a place marker.
    return QString("%1 entries were exported to %2.").arg(count).arg(file);
}

} // namespace

OXExportDialog::OXExportDialog(QWidget* parent)
    : OXMergeDialog(help::NativeExport, parent, "Export")
    , m_formats(Named<OXODListBox>("formats"))
    , m_whichEntries(new WhichEntriesBox)
    , m_fieldOrders(new FieldOrderPage(CurrentDatabase()))
    , m_file(new FileNameRow("E&xport To:", FileNameRow::Purpose::Save))
    , m_progress(new KVThermometerFeedback)
    , m_names(new QButtonGroup(this))
    , m_archiveModes(new QButtonGroup(this))
{
    // The pages and button groups must be filled before the first ShowOptions, which reads them.
    AddFormats();
    InsertPage(m_progress);
    m_file->SetFileName(ReadSettingString(ExportSection, FileKey));
    Body()->addLayout(Row(
        {Column({CreateLabel("Export &Type:", m_formats), m_formats}), Column({m_whichEntries, PageArea(), m_file})}));

    connect(m_formats, &QListWidget::currentRowChanged, this, &OXExportDialog::ShowOptions);
    // Whether a file is written may depend on the archive mode, so a change of mode must refresh
    // the file row too.
    connect(m_archiveModes, &QButtonGroup::idClicked, this, &OXExportDialog::ShowOptions);
    // Selecting the row after the connections are made runs ShowOptions, which sets up the page
    // and the buttons for the first time.
    m_formats->setCurrentRow(static_cast<int>(ExportFormat::Native));
}

void OXExportDialog::AddFormats()
{
    QWidget* names = ChoicePage("Export the entries with", NameChoices, *m_names);
    QWidget* archive = ChoicePage("Archive", ArchiveChoices, *m_archiveModes);
    QWidget* translators = m_translators.CreatePage("E&xport To:");
    InsertPage(names, help::NativeExport);
    InsertPage(m_fieldOrders, help::AsciiExport);
    InsertPage(archive, help::Archive);
    InsertPage(translators, help::IntellilinkExport);

    // The rows must stand in the order of ExportFormat, since Request casts the row to it. E-Mail
    // may be absent and so comes last, where it shifts no other row. It shares its page, and the
    // choice made there, with the first format.
    AddFormat("Kelvane/Win", "kelvane", names);
    AddFormat("ASCII", "exchange/text-file", m_fieldOrders);
    AddFormat("Archive", "exchange/archive", archive);
    AddFormat("IntelliLink", "exchange/translator", translators);
    if (MailProgram::Get())
        AddFormat("E-Mail", "ribbon/external-email", names);
}

void OXExportDialog::AddFormat(const QString& title, const QString& icon, QWidget* page)
{
    m_formats->AddItemWithBitmap(title, icon);
    // One page is added for each row, also when two rows share a page, so the row serves as the
    // index.
    m_formatPages.push_back(page);
}

void OXExportDialog::ShowOptions()
{
    const ExportRequest request = Request();
    const bool translates = request.format == ExportFormat::Intellilink;
    ShowPage(m_formatPages[static_cast<int>(request.format)]);
    // A translator is started without the choice of entries, so the box is greyed when there is
    // one to start.
    m_whichEntries->setEnabled(!translates || !m_translators.HasTranslators());
    m_file->setVisible(!translates);
    m_file->setEnabled(request.WritesFile());
    // The request above was built before this call, so its file name may still have the extension
    // of the format shown before: "report" read as "report.exp" although ASCII is now selected.
    // CanClose builds a fresh request, which gives "report.asc".
    m_file->ShowTextFiles(request.format == ExportFormat::Ascii);
    Button(QDialogButtonBox::Ok)->setText(request.format == ExportFormat::Email ? "Next" : "OK");
}

ExportRequest OXExportDialog::Request() const
{
    // The list reports row -1 while nothing is selected, which is taken as the first format.
    return {.format = static_cast<ExportFormat>(std::max(m_formats->currentRow(), 0)),
            .fileName = m_file->FileName(),
            .names = static_cast<ExportedNames>(m_names->checkedId()),
            .archiveMode = static_cast<ArchiveMode>(m_archiveModes->checkedId()),
            .fieldOrders = m_fieldOrders->Orders()};
}

void OXExportDialog::reject()
{
    // Cancelling only sets a flag. The dialog has to outlive the export that runs on its stack,
    // and closes once the work has noticed the flag and returned.
    if (m_progress->IsRunning())
        m_progress->Cancel();
    else
        OXMergeDialog::reject();
}

bool OXExportDialog::CanClose()
{
    // The event handling inside the work could bring a second OK here, which must neither start
    // another export nor close the dialog under the first.
    if (m_progress->IsRunning())
        return false;
    const ExportRequest request = Request();
    // Comes before the checks, since a translator needs neither the dates nor the file name of
    // this dialog.
    if (request.format == ExportFormat::Intellilink) {
        m_translators.StartChosenTranslator();
        return true;
    }

    if (QWidget* edit = m_whichEntries->IncompleteDate())
        return Refuse(edit);
    if (request.WritesFile() && request.fileName.isEmpty())
        return Refuse(m_file);
    // Only the folder must exist: "exports/june.exp" passes when "exports" is there, whether or
    // not the file is.
    if (request.WritesFile() && !QFileInfo(request.fileName).dir().exists()) {
        ShowInformation("Path or drive for export file does not exist");
        m_file->setFocus();
        return false;
    }
    // Saved before the run, so that the file name and field orders are kept even when the export
    // fails or is cancelled.
    SaveSettings(request);
    Run(request);
    // The dialog closes whatever came of the run, as its controls stay greyed and its progress
    // cannot go back to the idle state.
    return true;
}

void OXExportDialog::SaveSettings(const ExportRequest& request) const
{
    if (request.format == ExportFormat::Ascii)
        SaveFieldOrders(CurrentDatabase(), request.fieldOrders);

    OXInitFile settings;
    settings.CreateSection(ExportSection);
    // This is the name with its extension added, so the next dialog shows "report.exp" where
    // "report" was typed.
    settings.WriteString(FileKey, request.fileName);
    if (request.format == ExportFormat::Native || request.format == ExportFormat::Email) {
        const PackedDateTime now = DateToday();
        settings.WriteList("Date", {FormatDate(now), FormatTimeOfDay(now.Minute())});
        settings.WriteBool("ExportFlag", true);
    }
}

void OXExportDialog::Run(const ExportRequest& request)
{
    // Must come before the entries are selected, because from here on Cancel stops the work
    // instead of closing the dialog. The request was read earlier, so greying the controls does
    // not affect it.
    m_progress->Start({m_formats, m_whichEntries, m_file}, *Buttons());
    ShowPage(m_progress);
    // The selection reports to the same progress as the export.
    const Fallible<OXEntrySet> ids = m_whichEntries->SelectEntries(*m_progress);
    if (!Succeeded(ids.Status(), text::UnableToExport))
        return;
    const std::optional<qsizetype> exported = RunExport(CurrentDatabase(), *ids, request, *m_progress);
    // The mail program takes over from an e-mail export, and the views show what a deletion did.
    if (exported && request.WritesFile() && request.format != ExportFormat::Email) {
        // Fills the gauge before the message appears, since the last step may have been too soon
        // after an update to move it.
        m_progress->End();
        ShowInformation(ExportedEntries(*exported, request.fileName));
    }
}
