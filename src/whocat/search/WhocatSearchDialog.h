// Search By Assignee and Search By Category.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "whocat/items/WhocatDialog.h"

/// It opens with nothing marked, for a new search; "Show search" brings up the one in force.
class WhocatSearchDialog : public WhocatDialog {
public:
    WhocatSearchDialog(QWidget* parent, WhoCatFamily family, SearchCriteria& search);

    /// Otherwise a choice that equals the default search clears the criterion.
    void SetAlwaysExplicit(bool always) { m_alwaysExplicit = always; }

private:
    bool CanClose() override;
    void UpdateButtons() override;
    void CmShowSelection() override;
    void CmClear();
    WhoCatBitSet DefaultSearch() const;

    std::optional<MemberCriterion>& m_criterion;
    BooleanOperator m_match;
    bool m_alwaysExplicit = false;
    /// Whether anything has been marked yet.
    bool m_touched = false;
};
