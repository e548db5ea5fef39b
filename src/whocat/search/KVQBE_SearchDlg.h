// Custom Search: finds addresses by an example of their fields.
#pragma once

#include "engine/query/CustomSearch.h"
#include "engine/values/WhoCatKind.h"
#include "ui/OXDialog.h"

#include <span>

class KVFieldScroller;
class KVViewQuery;
class OXDateEdit;
class OXEdit;
class QFormLayout;
struct CustomSearchField;

/// The assignees and categories chosen from here go into the query at once, and stay if this dialog is cancelled.
class KVQBE_SearchDlg : public OXDialog {
public:
    KVQBE_SearchDlg(QWidget* parent, KVViewQuery& query);

private:
    QFormLayout* CreateFields(std::span<const CustomSearchField> fields);
    QLayout* CreateCustomFields();
    QLayout* CreateMemberRow(WhoCatFamily family);
    void ShowFollowUp();

    bool CanClose() override;
    bool CheckZipCodes();
    bool ReadFollowUp(CustomSearch& search) const;
    void CmClear();

    KVViewQuery& m_query;
    std::vector<std::pair<QString CustomSearch::*, OXEdit*>> m_edits;
    OXDateEdit* m_followUp;
    KVFieldScroller* m_customFields = nullptr;
};
