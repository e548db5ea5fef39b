/*
 * Builds one button for each requested kind of search from a fixed table and keeps the buttons in
 * a map by kind. A click opens the editor for that kind on the shared query, and if anything came
 * of it all the buttons are brought up to date, since one edit can affect more than one of them.
 */
#include "whocat/search/SearchButtonRow.h"

#include "engine/query/KVViewQuery.h"
#include "shell/EditSearchCriteria.h"
#include "ui/OXSmartButton.h"

#include <QHBoxLayout>

namespace {

struct ButtonInfo {
    const char* name;
    const char* icon;
    const char* tip;
    // The criteria that light the button if at least one of them is in force. Entry type lists
    // three, because its dialog also leads to call status and expense type; Clear has none.
    Criteria litBy;
};

const std::map<SearchKind, ButtonInfo> ButtonInfos = {
    {SearchKind::Category, {"searchCategory", "ribbon/search-category", "Search by category", Criterion::Categories}},
    {SearchKind::Assignee, {"searchAssignee", "ribbon/search-assignee", "Search by assignee", Criterion::Assignees}},
    {SearchKind::Word, {"searchWord", "ribbon/search-word", "Search by word", Criterion::Words}},
    {SearchKind::Priority, {"searchPriority", "ribbon/search-priority", "Search by priority", Criterion::Priority}},
    {SearchKind::EntryType,
     {"searchEntryType", "ribbon/search-entry-type", "Search by entry type",
      Criterion::EntryTypes | Criterion::CallStatus | Criterion::ExpenseTypes}},
    {SearchKind::CallStatus,
     {"searchCallStatus", "ribbon/search-call-status", "Search by call status", Criterion::CallStatus}},
    {SearchKind::ExpenseType,
     {"searchExpenseType", "ribbon/search-expense-type", "Search by expense type", Criterion::ExpenseTypes}},
    {SearchKind::Custom, {"searchCustom", "ribbon/search-custom", "Custom search", Criterion::Custom}},
    {SearchKind::Clear, {"searchClear", "ribbon/search-clear", "Clear search", {}}},
};

} // namespace

SearchButtonRow::SearchButtonRow(KVViewQuery& query, const std::vector<SearchKind>& kinds)
    : m_query(query)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (const SearchKind kind : kinds) {
        // A kind without a row in the table makes at() throw. The kinds should also be distinct: a
        // repeated one replaces the earlier button in the map, which then no longer gets updated.
        const ButtonInfo& info = ButtonInfos.at(kind);
        auto* button = new OXSmartButton(info.icon, info.tip);
        button->setObjectName(info.name);
        connect(button, &OXSmartButton::clicked, this, [this, kind] { Edit(kind); });
        row->addWidget(button);
        m_buttons[kind] = button;
    }
    row->addStretch();
    UpdateSearchButtons();
}

void SearchButtonRow::UpdateSearchButtons()
{
    const SearchCriteria& search = m_query.Search();
    for (const auto& [kind, button] : m_buttons) {
        // Clear is greyed when there is nothing to clear; the other buttons stay enabled and show
        // their state by being lit.
        if (kind == SearchKind::Clear)
            button->setEnabled(!search.IsEmpty());
        else
            button->SetOn(search.InForce().testAnyFlags(ButtonInfos.at(kind).litBy));
    }
}

void SearchButtonRow::Edit(SearchKind kind)
{
    // The top-level window serves as the dialog's parent, not this narrow row.
    if (EditSearchCriteria(m_query, kind, window()) == SearchOutcome::Unchanged)
        return;
    UpdateSearchButtons();
}
