// Search By Assignee and Search By Category.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "whocat/lists/WhocatDialog.h"

/// It opens with nothing marked, for a new search; "Show search" brings up the one in force.
class WhocatSearchDialog : public WhocatDialog {
public:
    WhocatSearchDialog(QWidget* parent, WhoCatFamily family, SearchCriteria& search);

private:
    bool CanClose() override;
    void UpdateButtons() override;
    void CmShowSelection() override;
    void CmClear();
    WhoCatBitSet DefaultSearch() const;

    std::optional<MemberCriterion>& m_criterion;
    BooleanOperator m_match;
    /// Whether anything has been marked yet.
    bool m_touched = false;
};
