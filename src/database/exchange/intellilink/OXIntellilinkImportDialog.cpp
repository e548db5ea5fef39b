/*
 * Confirming the dialog runs CanClose, which starts the chosen translator and then lets the dialog
 * close, whether or not the start succeeded.
 */
#include "database/exchange/intellilink/OXIntellilinkImportDialog.h"

#include "database/exchange/ExchangeHelp.h"

#include <QBoxLayout>
#include <QPushButton>

OXIntellilinkImportDialog::OXIntellilinkImportDialog(QWidget* parent)
    : OXDialog(help::Import, parent, "Import")
{
    Body()->addWidget(m_options.CreatePage("I&mport From:"));
    // With only the notice to read, there is nothing to cancel.
    if (!m_options.HasTranslators())
        Button(QDialogButtonBox::Cancel)->hide();
}

bool OXIntellilinkImportDialog::CanClose()
{
    m_options.StartChosenTranslator();
    return true;
}
