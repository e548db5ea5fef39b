// The help topics of the search, assignee, category and access dialogs.
#pragma once

#include "ui/Help.h"

namespace help {
// A dialog passes its constant to its base constructor, as OXDbManagerDlg does with
// DatabaseManager, so a changed number changes the topic that the dialog names.
inline constexpr HelpContext WordSearch{518};
inline constexpr HelpContext ScanTime{519};
inline constexpr HelpContext SearchOperator{520};
inline constexpr HelpContext NetworkUsers{527};
inline constexpr HelpContext DatabaseManager{528};
inline constexpr HelpContext ProxyGrants{530};
inline constexpr HelpContext ProxyLogin{531};
inline constexpr HelpContext SharedCategoryRights{533};
inline constexpr HelpContext EntryTypeSearch{540};
inline constexpr HelpContext FindDate{542};
inline constexpr HelpContext FindName{543};
inline constexpr HelpContext PrioritySearch{546};
// The numbers have gaps, here from 601 to 603, so they are written out one by one and cannot be
// derived by counting.
inline constexpr HelpContext AddWhoCat{601};
inline constexpr HelpContext ModifyAssignee{603};
inline constexpr HelpContext ModifyCategory{604};
inline constexpr HelpContext AssigneeSetup{605};
inline constexpr HelpContext CategorySetup{606};
inline constexpr HelpContext AssignTo{607};
inline constexpr HelpContext CategoryAssignment{608};
inline constexpr HelpContext SendTo{609};
inline constexpr HelpContext RightsAssignment{610};
inline constexpr HelpContext AssigneeSearch{611};
inline constexpr HelpContext CategorySearch{612};
inline constexpr HelpContext GroupMembers{613};
inline constexpr HelpContext CurrentSelection{614};
inline constexpr HelpContext Membership{615};
inline constexpr HelpContext CallStatusSearch{641};
inline constexpr HelpContext ExpenseTypeSearch{642};
// Some numbers in the gap before this one belong to dialogs that define their own constants, such
// as 652 and 653 for the totals and 619 for the weekly planner.
inline constexpr HelpContext CustomSearch{677};
inline constexpr HelpContext UserPassword{686};
inline constexpr HelpContext DeleteUser{687};
} // namespace help
