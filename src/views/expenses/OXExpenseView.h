// The ExpenseBoard: expenses that have been submitted, that have not, or all, the latest first.
#pragma once

#include "viewkit/OXListView.h"

namespace help {
inline constexpr HelpContext ExpenseBoard{627};
} // namespace help

class OXExpenseView final : public OXListView {
public:
    OXExpenseView();
};
