/*
 * A QFileDialog is built from a FileRequest, run until the user closes it, and its first file
 * returned. AskFileToOpen and AskFileToSave differ only in the mode that they pass to AskFile. The
 * column widths and the Help button are set on child widgets looked up in the dialog, and are left
 * out where a child is not found.
 */
#include "ui/FileDialogs.h"

#include "ui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>

namespace {

/// The columns of the dialog's detailed list of files.
enum FileColumn { NameColumn, SizeColumn, TypeColumn, DateColumn, FileColumns };

/// The size, type and date show whole; the names take the width that is left.
void FitFileColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    QHeaderView* header = details->header();
    // Otherwise the last column, here the date, would stretch and compete with the names for the
    // spare width.
    header->setStretchLastSection(false);
    for (int column = SizeColumn; column < FileColumns; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
}

void OfferHelp(QFileDialog& dialog, HelpContext context)
{
    SetHelpContext(&dialog, context);
    // The context is captured by value, as the connections outlast this call.
    const auto show = [context] { ShowHelp(context); };
    QObject::connect(new QShortcut(Qt::Key_F1, &dialog), &QShortcut::activated, &dialog, show);
    // The system's own dialog, where one is used, has no buttons of ours to add to.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* button = buttons->addButton(QDialogButtonBox::Help);
        button->setObjectName("help");
        QObject::connect(button, &QPushButton::clicked, &dialog, show);
    }
}

QString AskFile(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent ? parent : GetDefaultParentWindow(), request.title, request.path, request.filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving also takes a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    FitFileColumns(dialog);
    if (request.help != help::None)
        OfferHelp(dialog, request.help);
    // value(0) gives an empty string rather than failing if the list is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString AskFileToOpen(QWidget* parent, const FileRequest& request)
{
    return AskFile(parent, request, QFileDialog::AcceptOpen);
}

QString AskFileToSave(QWidget* parent, const FileRequest& request)
{
    return AskFile(parent, request, QFileDialog::AcceptSave);
}
