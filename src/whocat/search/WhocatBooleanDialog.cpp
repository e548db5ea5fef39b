/*
 * Offers the three operators as radio buttons and writes the chosen one back through the caller's
 * reference when the dialog is asked to close. The button group carries the choice between the two
 * steps: each button's id is the number of its operator.
 */
#include "whocat/search/WhocatBooleanDialog.h"

#include "ui/Controls.h"
#include "whocat/WhoCatHelp.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace {

struct OperatorChoice {
    BooleanOperator match;
    const char* name;
    const char* label;
};

constexpr OperatorChoice OperatorChoices[] = {
    {BooleanOperator::Or, "or", "Any of the selected items.  (operator &OR)"},
    {BooleanOperator::And, "and", "All of the selected items.  (operator &AND)"},
    {BooleanOperator::Not, "not", "None of the selected items.  (operator &NOT)"},
};

} // namespace

WhocatBooleanDialog::WhocatBooleanDialog(QWidget* parent, BooleanOperator& match)
    : OXDialog(help::SearchOperator, parent, "Select Boolean Operator")
    , m_match(match)
    , m_choices(new QButtonGroup(this))
{
    QBoxLayout* column = Column({});
    for (const OperatorChoice& choice : OperatorChoices) {
        auto* button = Named<QRadioButton>(choice.name, choice.label);
        button->setChecked(choice.match == match);
        // CanClose casts this id back to a BooleanOperator, so both must use the same numbering.
        m_choices->addButton(button, static_cast<int>(choice.match));
        column->addWidget(button);
    }
    Body()->addWidget(Group("Find each entry assigned to:", column));
    // A button is checked here only if the caller's operator is among OperatorChoices; a new
    // operator needs a row there, or this pointer is null.
    m_choices->checkedButton()->setFocus();
}

bool WhocatBooleanDialog::CanClose()
{
    m_match = static_cast<BooleanOperator>(m_choices->checkedId());
    return true;
}
