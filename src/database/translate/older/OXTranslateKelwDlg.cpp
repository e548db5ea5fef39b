/*
 * Translates an older address file in two stages. TranslateOlderProductDatabase asks for the file,
 * reads it whole into memory and asks for a place for each key field; Run then converts from what
 * that left in the members. Run needs it to have returned true first, since the edition, the
 * content and the places all come from there.
 */
#include "database/translate/older/OXTranslateKelwDlg.h"

#include "database/translate/older/Editions.h"
#include "database/translate/older/OXCustlblDlg.h"
#include "engine/tables/KVCustomLabels.h"
#include "os/Files.h"
#include "os/Messages.h"
#include "os/Paths.h"

#include <QFileDialog>

namespace {

// The row number is what m_edition holds, and it is also the position of the filter in the file
// dialog, so the rows may not move without WindowsEdition.
const struct {
    const char* filter;
    Result (*translate)(AddressTranslation&);
    QStringList keyFields;
} Editions[] = {
    {"Windows Version (*.dyn)", TranslateKelwWindowsFile, {}},
    {"Dos Version 4.1 (*.pho)",
     TranslateDos41PhoneFile,
     {"Coworker", "Co Title", "Birth Date", "Wedding", "Spouse", "Child 1", "Child 2", "Child 3"}},
    {"Dos Version 3.1 (*.kvd)", TranslateDos31File, {}},
    {"Dos Version 2.1 (*.dat)", TranslateDos21File, {"Birth Date"}},
};

/// The one whose files name their key fields themselves.
constexpr int WindowsEdition = 0;

} // namespace

OXTranslateKelwDlg::OXTranslateKelwDlg(QWidget* parent, OXDatabase& database)
    : OXThermoDialogBase(parent, "Translating Kelvane File")
    , m_database(database)
{
}

bool OXTranslateKelwDlg::TranslateOlderProductDatabase()
{
    if (!ChooseOlderDatabaseFile())
        return false;
    const Fallible<QByteArray> content = ReadFile(m_path);
    if (!content) {
        ShowInformation("Unable To Open Kelvane File", text::ProductName);
        return false;
    }
    m_content = *content;

    const std::optional<QStringList> keyFields =
        m_edition == WindowsEdition ? ReadKelwWindowsHeader(ByteRecord(m_content)) : Editions[m_edition].keyFields;
    // An edition without key fields asks nothing and passes; otherwise the first answer that fails
    // or is cancelled ends the questions.
    return keyFields &&
           std::ranges::all_of(*keyFields, [this](const QString& name) { return Succeeded(AskKeyField(name)); });
}

void OXTranslateKelwDlg::Run()
{
    AddressTranslation translation(m_database, m_path, m_content, m_places, *this);
    Begin(QFileInfo(m_path).fileName());
    const Result result = Editions[m_edition].translate(translation);
    End();
    translation.ShowWhyStopped();
    ReportError(result, "The translation was stopped.");
}

bool OXTranslateKelwDlg::ChooseOlderDatabaseFile()
{
    QStringList filters;
    for (const auto& edition : Editions)
        filters << edition.filter;

    QFileDialog dialog(parentWidget(), "Select Kelvane Database To Translate", Paths::FilesDirectory());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != Accepted)
        return false;
    m_path = dialog.selectedFiles().value(0);
    // A filter that is not in the list gives -1, which becomes row 0, the Windows edition.
    m_edition = std::max<int>(WindowsEdition, filters.indexOf(dialog.selectedNameFilter()));
    return true;
}

Result OXTranslateKelwDlg::AskKeyField(const QString& name)
{
    // Someone who may not name custom fields can still choose among those that are there.
    KVCustomLabels labels(m_database);
    KV_TRY(labels.MayChange() ? labels.Lock() : labels.Load());

    OXCustlblDlg dialog(parentWidget(), name, labels, m_places);
    if (!dialog.Execute())
        return Result::Cancelled;
    // An answer of no field is stored too, so that the n-th place keeps belonging to the n-th key
    // field.
    m_places.push_back(dialog.ChooseCustomFieldIndex());
    return labels.MayChange() ? labels.WriteChanges() : Result::Ok;
}
