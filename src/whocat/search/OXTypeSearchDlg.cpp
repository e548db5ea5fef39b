/*
 * Lays out a check box for each row of TypeChoices, with a search button beside the types that
 * have a further criterion. The ticks work on the query's entryTypes through the base class, while
 * the buttons edit the call statuses and expense types of the same query.
 */
#include "whocat/search/OXTypeSearchDlg.h"

#include "engine/query/KVViewQuery.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/search/SearchButtonRow.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

struct TypeChoice {
    EntryType type;
    const char* label;
    std::optional<SearchKind> subSearch = {};
};

constexpr TypeChoice TypeChoices[] = {
    {EntryType::Schedule, "&Schedule"},
    {EntryType::Task, "&Task"},
    {EntryType::Note, "&Note"},
    {EntryType::Address, "&Address"},
    {EntryType::PhoneCall, "&Phone Log", SearchKind::CallStatus},
    {EntryType::Expense, "&Expense", SearchKind::ExpenseType},
    {EntryType::Message, "&Message"},
};

/// Enough for a button, so that the rows with one stand no further apart than the others.
constexpr int RowHeight = 34;

} // namespace

OXTypeSearchDlg::OXTypeSearchDlg(QWidget* parent, KVViewQuery& query, bool messagesAllowed)
    : ChoiceSearchDialog(help::EntryTypeSearch, parent, "Search by Entry Type", query.Search().entryTypes)
    , m_query(query)
{
    auto* grid = new QGridLayout;
    for (const auto& [type, label, subSearch] : TypeChoices) {
        const int row = grid->rowCount();
        QCheckBox* box = CreateChoice(static_cast<int>(type), label);
        grid->addWidget(box, row, 0);
        grid->setRowMinimumHeight(row, RowHeight);
        if (subSearch)
            grid->addWidget(CreateSubSearch(*subSearch, box), row, 1);
        if (type == EntryType::Message && !messagesAllowed) {
            // The tick goes as well, so a Message type carried in from the query does not stay
            // checked behind a greyed box.
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(0);
    Body()->addLayout(grid);
}

void OXTypeSearchDlg::CmClear()
{
    // The base class was handed just entryTypes, so the two criteria behind the buttons have to be
    // emptied here.
    m_query.Search().callStatuses = {};
    m_query.Search().expenseTypes = {};
    ChoiceSearchDialog::CmClear();
}

QWidget* OXTypeSearchDlg::CreateSubSearch(SearchKind kind, const QCheckBox* box)
{
    auto* button = new SearchButtonRow(m_query, {kind});
    // Unticking a type greys its button but leaves the statuses or expense types already chosen in
    // the query.
    connect(box, &QCheckBox::toggled, button, &QWidget::setEnabled);
    return button;
}
