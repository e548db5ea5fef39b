/*
 * Lets the user type or browse for a file name. The edit holds the name, while the purpose and the
 * kind of files shown decide the extension and the dialog that Browse opens. A browsed name goes
 * back into the edit, so that FileName reads both kinds of name from one place.
 */
#include "database/exchange/FileNameRow.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "ui/FileDialogs.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int MaxFileNameLength = 515;
constexpr int EditWidth = 280;
constexpr char ExportFiles[] = "Export Files (*.exp);;Archive Files (*.arc);;All Files (*)";
constexpr char TextFiles[] = "Ascii File (*.asc);;Text Files (*.txt *.doc *.bak);;Data Files (*.dat);;All Files (*)";

} // namespace

FileNameRow::FileNameRow(const QString& label, Purpose purpose)
    : m_edit(Named<OXEdit>("file", MaxFileNameLength))
    , m_purpose(purpose)
{
    m_edit->setMinimumWidth(EditWidth);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLayout(
        Row({CreateLabel(label, m_edit), m_edit, CreateButton("browse", "Brow&se...", this, [this] { CmBrowse(); })}));
    layout()->setContentsMargins({});
    // A tab stop of its own, so that the dialog's first stop can be the edit.
    setFocusPolicy(m_edit->focusPolicy());
    // Setting the focus on the row puts the cursor in the edit, which the export dialog relies on
    // when it turns down a path.
    setFocusProxy(m_edit);
}

void FileNameRow::SetFileName(const QString& name)
{
    m_edit->setText(name);
}

QString FileNameRow::FileName() const
{
    // With export files shown, "report" is saved as "report.exp", while "report.txt" and "v1.2"
    // stay as typed because they have a suffix. An empty name stays empty, so that the caller can
    // still tell that none was given.
    const QString typed = m_edit->text().trimmed();
    // A file to write gets the extension that Browse would give it, so that Browse and import find it again.
    if (m_purpose == Purpose::Save && !typed.isEmpty() && QFileInfo(typed).suffix().isEmpty() && !typed.endsWith('/'))
        return typed + '.' + DefaultExtension();
    return typed;
}

QString FileNameRow::DefaultExtension() const
{
    return m_textFiles ? "asc" : "exp";
}

void FileNameRow::CmBrowse()
{
    // A relative name is looked up in the folder of the database; an absolute one is used as it
    // is.
    const FileRequest request{.title = "Browse for a File",
                              .path = QDir(CurrentDatabase().Directory()).filePath(m_edit->text().trimmed()),
                              .filter = m_textFiles ? TextFiles : ExportFiles,
                              .defaultExtension = DefaultExtension(),
                              .confirmOverwrite = false};
    const QString name = m_purpose == Purpose::Open ? AskFileToOpen(this, request) : AskFileToSave(this, request);
    if (!name.isEmpty())
        SetFileName(name);
}
