/*
 * Fills the columns that an expense has of its own and leaves the rest to the base renderer. A
 * submitted expense is marked twice: by a check in the coloured bar and an asterisk before the
 * amount.
 */
#include "viewkit/render/OXOutputExpense.h"

#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "engine/tables/NameTable.h"

void OXOutputExpense::DrawBox(FieldCode key)
{
    switch (key) {
    case FieldCode::Priority:
        return DrawColorBar();
    case FieldCode::Amount:
        return DrawAmount();
    case FieldCode::Status:
    case FieldCode::CallOrExpenseType:
        return Canvas().Write(Entry().Database().ExpenseTypes().GetName(Record().expenseType));
    default:
        return OXOutputEntryBase::DrawBox(key);
    }
}

void OXOutputExpense::DrawColorBar()
{
    // A bar without a background gets no check.
    if (Record().submitted && Canvas().Box().background.isValid())
        Canvas().DrawCenteredIcon(CheckIcon);
}

void OXOutputExpense::DrawAmount()
{
    Canvas().Write((Record().submitted ? "*" : "") + FormatMoney(Record().amount));
}
