/*
 * Keeps pages in a stack and makes the dialog's help context follow the page that ShowPage brings
 * up. Each page carries its own context from InsertPage on.
 */
#include "ui/OXMergeDialog.h"

#include "ui/Controls.h"

#include <QStackedWidget>

OXMergeDialog::OXMergeDialog(HelpContext context, QWidget* parent, const QString& title,
                             QDialogButtonBox::StandardButtons buttons)
    : OXDialog(context, parent, title, buttons)
    , m_pages(Named<QStackedWidget>("pages", this))
    , m_dialogContext(context)
{
}

QWidget* OXMergeDialog::CurrentPage() const
{
    return m_pages->currentWidget();
}

void OXMergeDialog::ShowPage(QWidget* page)
{
    m_pages->setCurrentWidget(page);
    SetHelpContext(HelpContextOf(page));
}

void OXMergeDialog::InsertPage(QWidget* page, HelpContext context)
{
    ::SetHelpContext(page, context == help::None ? m_dialogContext : context);
    // A page inserted without a context got the dialog's own above, so showing it after another
    // page brings that context back.
    m_pages->addWidget(page);
    if (isVisible())
        SetTabOrderByLayout(layout());
}
