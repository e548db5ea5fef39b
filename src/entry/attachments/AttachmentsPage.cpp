/*
 * Shows an entry's attachments and edits the caller's list directly, with no copy to store later.
 * After each change the list widget is rebuilt from that list, so a row number is also an index
 * into it. The selection drives the icon and the buttons, and the commands for one attachment rely
 * on it. Files arrive through the Attach button or, once AcceptDropsOn has been called, by
 * dropping them anywhere on the window.
 */
#include "entry/attachments/AttachmentsPage.h"

#include "entry/attachments/LaunchAttachment.h"
#include "entry/attachments/OXAttachModDlg.h"
#include "ui/Controls.h"
#include "ui/FileDialogs.h"
#include "ui/Icons.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPushButton>

namespace {

/// By the name alone: the file may lie on a mount that does not answer. A file of no known type, which no program
/// opens, has none.
QIcon FindIcon(const OXAttachment& attachment)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(attachment.file, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return {};
    // Falls back from the type's own icon to its generic one, then to the program's attachment
    // icon.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), Icon("status-attachment")));
}

// Addresses that are not local files are left out, so a drag with nothing else counts as having no
// files.
QStringList LocalFiles(const QMimeData& data)
{
    QStringList files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

AttachmentsPage::AttachmentsPage(OXAttachmentList& attachments, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , m_attachments(attachments)
    , m_readOnly(readOnly)
    , m_list(Named<QListWidget>("attachments"))
    , m_icon(Named<QLabel>("attachmentIcon"))
    , m_detach(CreateButton("detach", "Detach", this, [this] { CmDetach(); }))
    , m_launch(CreateButton("launch", "Launch", this, [this] { CmLaunch(); }))
    , m_modify(CreateButton("modifyAttachment", "Modify...", this, [this] { CmModifyAttachment(); }))
{
    QPushButton* attach = CreateButton("attach", "Attach...", this, [this] { CmAttach(); });
    attach->setEnabled(!readOnly);
    m_icon->setFixedSize(LargeIconSize, LargeIconSize);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height of the list's contents does not affect the layout; the list takes what space
    // there is.
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    QBoxLayout* files = Column({CreateLabel("Attached Files", m_list)});
    files->addWidget(m_list, 1);
    setLayout(Row({files, Column({m_icon, Stretch}), Column({attach, m_detach, m_launch, m_modify, Stretch})}));
    setFocusProxy(m_list);

    connect(m_list, &QListWidget::currentRowChanged, this, &AttachmentsPage::ShowSelection);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &AttachmentsPage::CmLaunch);
    ShowAttachments();
}

void AttachmentsPage::ShowAttachments()
{
    m_list->clear();
    for (const OXAttachment& attachment : m_attachments)
        m_list->addItem(attachment.file);
    m_list->setCurrentRow(0);
    // Called directly because an empty list has no change of row to signal, and the buttons must
    // still be disabled.
    ShowSelection();
}

void AttachmentsPage::AcceptDropsOn(QWidget& window)
{
    // A read-only page installs no filter, so drops take their usual course.
    if (m_readOnly)
        return;
    window.setAcceptDrops(true);
    m_dropWindow = &window;
    // On the whole program, because a field would take the dropped files as text.
    qApp->installEventFilter(this);
}

// Returning false lets an event go on to its receiver, and true ends it here. Just drags of local
// files over the chosen window are taken; dragged text still reaches the fields.
bool AttachmentsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_dropWindow)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so the cast holds for the three
    // types let through above.
    auto& drop = static_cast<QDropEvent&>(*event);
    const QStringList files = LocalFiles(*drop.mimeData());
    if (files.isEmpty())
        return false;

    // Never a move, after which the file manager would delete the file.
    drop.setDropAction(drop.possibleActions().testFlag(Qt::LinkAction) ? Qt::LinkAction : Qt::CopyAction);
    // If the source offers neither link nor copy, the drop is refused. The event is still
    // consumed, so no field gets the files as text.
    drop.setAccepted(drop.possibleActions().testFlag(drop.dropAction()));
    // Enter and move events merely answer whether a drop is possible; the files are attached on
    // the drop itself.
    if (drop.isAccepted() && event->type() == QEvent::Drop)
        Attach(files);
    return true;
}

// Gives null without a selection, where the row is -1, and for a row beyond the list, which can
// occur while widget and list are out of step. The pointer leads into the list, so it must not be
// kept across an insertion or removal.
OXAttachment* AttachmentsPage::GetSelectedAttachment() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < std::ssize(m_attachments) ? &m_attachments[row] : nullptr;
}

void AttachmentsPage::ShowSelection()
{
    const OXAttachment* selected = GetSelectedAttachment();
    m_detach->setEnabled(selected && !m_readOnly);
    m_modify->setEnabled(selected && !m_readOnly);
    // Launching changes nothing in the entry, so it is allowed when read-only.
    m_launch->setEnabled(selected != nullptr);
    m_icon->setPixmap(selected ? FindIcon(*selected).pixmap(LargeIconSize) : QPixmap());
}

void AttachmentsPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The file's icon follows the palette. The buttons are made last.
    if (event->type() == QEvent::PaletteChange && m_modify)
        ShowSelection();
}

void AttachmentsPage::ShowChange(int row)
{
    ShowAttachments();
    // Rebuilding selects the first row, so the wanted one is set again. After detaching row 2 of
    // three, two are left and row 1 is selected; after detaching the only one, the result is -1,
    // no selection.
    m_list->setCurrentRow(qMin(row, m_list->count() - 1));
}

void AttachmentsPage::Attach(const QStringList& files)
{
    for (const QString& file : files)
        m_attachments.push_back({.file = file});
    // Selects the last of the added files.
    ShowChange(static_cast<int>(m_attachments.size()) - 1);
}

void AttachmentsPage::CmAttach()
{
    const QString file = AskFileToOpen(window(), {.title = "Browse for an Attachment", .filter = "All Files (*)"});
    // An empty name means that no file was chosen.
    if (!file.isEmpty())
        Attach({file});
}

void AttachmentsPage::CmDetach()
{
    // Needs a selected row; ShowSelection disables the button when there is none.
    const int row = m_list->currentRow();
    m_attachments.erase(m_attachments.begin() + row);
    ShowChange(row);
}

void AttachmentsPage::CmLaunch()
{
    LaunchAttachment(*GetSelectedAttachment());
}

void AttachmentsPage::CmModifyAttachment()
{
    // The attachment is replaced only when the dialog is confirmed, so cancelling leaves it as it
    // was.
    OXAttachModDlg dialog(*GetSelectedAttachment(), window());
    if (!dialog.Execute())
        return;
    *GetSelectedAttachment() = dialog.Attachment();
    // The row is read before ShowChange rebuilds the list, so the same attachment stays selected.
    ShowChange(m_list->currentRow());
}
