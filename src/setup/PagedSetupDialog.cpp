/*
 * Keeps a list of pages and the page on display in step, and lets a page refuse to be entered or
 * left. A click in the list goes through SwitchPage, which asks both pages and then calls
 * SelectPage. On closing, the current page is checked, all pages are stored in the order they were
 * added, and the derived dialog's Save comes last.
 */
#include "setup/PagedSetupDialog.h"

#include "controls/lists/OXODListBox.h"
#include "os/Messages.h"
#include "setup/SetupTables.h"
#include "ui/Controls.h"
#include "ui/WaitCursor.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QTimer>

void SetupPage::SetContent(QLayout* content)
{
    setLayout(Column({content, Stretch}));
    layout()->setContentsMargins({});
}

PagedSetupDialog::PagedSetupDialog(HelpContext context, QWidget* parent, const QString& title)
    : OXMergeDialog(context, parent, title)
    , m_list(Named<OXODListBox>("pageList"))
{
    Body()->addLayout(Row({m_list, PageArea()}));
    connect(m_list, &QListWidget::currentRowChanged, this, &PagedSetupDialog::SwitchPage);
}

void PagedSetupDialog::AddPage(SetupPage* page, const QString& text, const QString& iconName, HelpContext context)
{
    // The list row of a page must equal its index in m_pages, so both are appended here together.
    m_pages << page;
    InsertPage(page, context);
    m_list->AddItemWithBitmap(text, iconName);
    if (m_pages.size() == 1)
        SelectPage(0);
}

void PagedSetupDialog::SelectPage(int index)
{
    // Set before the row changes, because setCurrentRow signals SwitchPage; that call then finds
    // the index already current and returns.
    m_current = index;
    m_list->setCurrentRow(index);
    ShowPage(m_pages[index]);
}

bool PagedSetupDialog::CanClose()
{
    // Checking one page is enough here, since SwitchPage does not let the user leave a page whose
    // MayLeave fails.
    if (!m_pages[m_current]->MayLeave())
        return false;
    const WaitCursor wait;
    return Succeeded(StorePages(), text::SettingsNotSaved);
}

void PagedSetupDialog::SwitchPage(int index)
{
    if (index < 0 || index == m_current)
        return;
    if (m_pages[index]->MayEnter() && m_pages[m_current]->MayLeave())
        SelectPage(index);
    else // The list is still in the middle of changing its selection.
        QTimer::singleShot(0, this, [this] { SelectPage(m_current); });
}

Result PagedSetupDialog::StorePages()
{
    // The first page that fails ends the loop, and Save is then not reached.
    for (SetupPage* page : m_pages)
        KV_TRY(page->Store());
    return Save();
}
