/*
 * Turns one of three choices, the selection, a search or everything, into a set of entry ids. The
 * constructor copies the active view's criteria into a query of its own, which the search buttons
 * work on, and SelectEntries later reads the radio buttons to decide which source to use. The date
 * conditions belong to the search alone.
 */
#include "database/exchange/export/WhichEntriesBox.h"

#include "database/exchange/export/DateCondition.h"
#include "engine/exchange/ExportEntries.h"
#include "shell/Shell.h"
#include "ui/Controls.h"
#include "whocat/search/SearchButtonRow.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

WhichEntriesBox::WhichEntriesBox()
    : QGroupBox("Which Entries")
    , m_query(CurrentDatabase())
    , m_selected(Named<QRadioButton>("selected", "Se&lected"))
    , m_inSearch(Named<QRadioButton>("allInSearch", "All in Sea&rch"))
    , m_modifiedSince(new DateCondition("modifiedSince", "&Modified Since:", this))
    , m_datedBefore(new DateCondition("datedBefore", "&Dated Before:", this))
{
    if (View* view = ActiveView())
        m_query.CopyCriteria(view->Query());
    QWidget* search = CreateSearchControls();
    // The "All" button has no member: SelectEntries takes it as chosen when neither of the other
    // two is checked.
    setLayout(Row({Column({m_selected, m_inSearch, Named<QRadioButton>("all", "&All")}), Stretch, search}));

    const bool hasSelection = Selection().Count() > 0;
    m_selected->setEnabled(hasSelection);
    (hasSelection ? m_selected : m_inSearch)->setChecked(true);
    // Set by hand, because the button was checked before the connection below existed and its
    // signal has already passed.
    search->setEnabled(!hasSelection);
    connect(m_inSearch, &QRadioButton::toggled, search, &QWidget::setEnabled);
}

QWidget* WhichEntriesBox::CreateSearchControls()
{
    using enum SearchKind;
    auto* controls = new QWidget;
    auto* form = new QFormLayout(controls);
    form->setContentsMargins({});
    form->addRow("Search:", new SearchButtonRow(m_query, {Assignee, Category, Word, Priority, EntryType, Clear}));
    for (const DateCondition* condition : {m_modifiedSince, m_datedBefore})
        form->addRow(condition->Box(), condition->Edit());
    return controls;
}

QWidget* WhichEntriesBox::IncompleteDate() const
{
    // An incomplete date matters only while the search is chosen; with the other choices the dates
    // are not used.
    for (const DateCondition* condition : {m_modifiedSince, m_datedBefore}) {
        if (m_inSearch->isChecked() && condition->IsIncomplete())
            return condition->Edit();
    }
    return nullptr;
}

Fallible<OXEntrySet> WhichEntriesBox::SelectEntries(KVTaskFeedbackProtocol& feedback) const
{
    if (m_selected->isChecked())
        return OXEntrySet(Selection().Ids());
    if (!m_inSearch->isChecked()) {
        // A fresh query, so that the criteria in m_query do not narrow "All".
        KVViewQuery everything(CurrentDatabase());
        everything.SelectAll();
        return everything.CollectSearchIds(feedback);
    }
    // The shell's own selection is emptied before the search runs, and stays empty if the search
    // then fails.
    if (m_datedBefore->Date())
        Selection().Clear();
    return SelectExportEntries(m_query, {m_modifiedSince->Date(), m_datedBefore->Date()}, feedback);
}
