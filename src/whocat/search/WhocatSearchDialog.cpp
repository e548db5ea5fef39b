/*
 * Edits the assignee or category criterion of a search in place. The marks and the operator are
 * working copies until CanClose stores them as one criterion, or removes the criterion when they
 * amount to the default search. Clearing skips that step and empties the criterion directly.
 */
#include "whocat/search/WhocatSearchDialog.h"

#include "engine/OXDatabase.h"
#include "engine/query/MemberCriteria.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "shell/Shell.h"
#include "whocat/WhoCatHelp.h"
#include "whocat/search/WhocatBooleanDialog.h"

#include <QPushButton>

WhocatSearchDialog::WhocatSearchDialog(QWidget* parent, WhoCatFamily family, SearchCriteria& search)
    : WhocatDialog(family == WhoCatFamily::Categories ? help::CategorySearch : help::AssigneeSearch, parent,
                   family == WhoCatFamily::Categories ? "Search By Category" : "Search By Assignee", "Show sea&rch",
                   {.family = family})
    , m_criterion(MemberCriterionOf(search, family))
    , m_match(m_criterion ? m_criterion->match : BooleanOperator::Or)
{
    // This changes the working copy of the operator; the query sees it when CanClose runs.
    AddSideButton("boolean", "&Boolean...", [this] { WhocatBooleanDialog(this, m_match).Execute(); });
    AddButton("clear", "&Clear", [this] { CmClear(); });
    // The base constructor cannot reach this class's override, so the buttons are set here.
    UpdateButtons();
}

bool WhocatSearchDialog::CanClose()
{
    // The default search with And or Not is still stored, because the operator makes it a
    // different search.
    if (!m_alwaysExplicit && m_match == BooleanOperator::Or && Selection() == DefaultSearch())
        m_criterion.reset();
    else
        m_criterion = MemberCriterion{Selection(), m_match};
    return true;
}

void WhocatSearchDialog::UpdateButtons()
{
    WhocatDialog::UpdateButtons();
    const bool anyMarked = !Selection().IsEmpty();
    m_touched = m_touched || anyMarked;
    // An entry may be without a category, but not without an assignee.
    Button(QDialogButtonBox::Ok)->setEnabled(anyMarked || Family() == WhoCatFamily::Categories);
}

void WhocatSearchDialog::CmShowSelection()
{
    // The search in force is loaded once, and only if nothing has been marked so far; after that,
    // showing the selection keeps the user's own marks.
    if (!std::exchange(m_touched, true)) {
        const MemberCriterion inForce = m_criterion.value_or(MemberCriterion{DefaultSearch()});
        m_match = inForce.match;
        SetSelection(inForce.selected);
    }
    WhocatDialog::CmShowSelection();
}

void WhocatSearchDialog::CmClear()
{
    m_criterion.reset();
    done(Accepted);
}

WhoCatBitSet WhocatSearchDialog::DefaultSearch() const
{
    // Items that the dialog does not offer can't be marked, and would keep the comparison in
    // CanClose from ever matching.
    return CurrentDatabase().WhoCat().GetDefaultSearch(Family()) & Offered();
}
