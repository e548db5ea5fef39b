// A row of buttons that edit the search of a report, an export or any other owner of a query.
#pragma once

#include "shell/SearchKind.h"

#include <QWidget>

#include <map>
#include <vector>

class KVViewQuery;
class OXSmartButton;

/// A button is lit while its criterion is set. They are named "searchWord", "searchCategory", "searchClear" and so on.
class SearchButtonRow : public QWidget {
    Q_OBJECT

public:
    /// The query must outlive the row. SearchKind::Clear among the kinds gives a button that clears every criterion.
    explicit SearchButtonRow(KVViewQuery& query, const std::vector<SearchKind>& kinds = {
                                                     SearchKind::Category, SearchKind::Assignee, SearchKind::Word,
                                                     SearchKind::Priority, SearchKind::EntryType});

    /// For greying a criterion that makes no sense for the moment. The kind must be one of the row's.
    OXSmartButton& Button(SearchKind kind) const { return *m_buttons.at(kind); }
    /// For an owner that has changed the query itself.
    void UpdateSearchButtons();

private:
    void Edit(SearchKind kind);

    KVViewQuery& m_query;
    std::map<SearchKind, OXSmartButton*> m_buttons;
};
