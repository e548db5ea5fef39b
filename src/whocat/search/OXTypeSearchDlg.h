// Chooses which types of entry a search shows, and leads on to the call statuses and expense types.
#pragma once

#include "shell/SearchKind.h"
#include "whocat/search/ChoiceSearchDialog.h"

class KVViewQuery;

/// What is chosen behind its two buttons goes into the query at once, and stays if this dialog is cancelled.
class OXTypeSearchDlg : public ChoiceSearchDialog {
public:
    OXTypeSearchDlg(QWidget* parent, KVViewQuery& query, bool messagesAllowed);

private:
    void CmClear() override;
    QWidget* CreateSubSearch(SearchKind kind, const QCheckBox* box);

    KVViewQuery& m_query;
};
