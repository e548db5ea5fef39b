/*
 * Shows three radio buttons whose wording depends on the family, and turns the checked one back
 * into a MultipleChoice. The enum value serves as the button's id in the group, which spares a
 * separate mapping.
 */
#include "entry/questions/OXMultQuestion.h"

#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace help {
constexpr HelpContext MultipleAssignmentQuestion{510};
}

namespace {

struct Option {
    MultipleChoice choice;
    const char* name;
    const char* forAssignees;
    const char* forCategories;
};

// The order here is the order on screen. The result does not depend on it, since it goes by the
// choice and not by the position.
constexpr Option Options[] = {
    {MultipleChoice::SelectMore, "selectMore", "&Select more Assignees", "&Select more Categories"},
    {MultipleChoice::Deselect, "deselect", "&Deselect Assignees", "&Deselect categories"},
    {MultipleChoice::ReplaceAll, "replaceAll", "&Replace all assignees", "&Replace all categories"},
};

} // namespace

std::optional<MultipleChoice> OXMultQuestion::Ask(WhoCatFamily family, MultipleChoice proposed, QWidget* parent)
{
    OXMultQuestion dialog(family, proposed, parent);
    if (!dialog.Execute())
        return std::nullopt;
    // checkedId() would be -1 with nothing checked; the constructor checks the proposed button,
    // and an exclusive group does not let the user uncheck it.
    return static_cast<MultipleChoice>(dialog.m_choices->checkedId());
}

OXMultQuestion::OXMultQuestion(WhoCatFamily family, MultipleChoice proposed, QWidget* parent)
    : OXDialog(help::MultipleAssignmentQuestion, parent, family == WhoCatFamily::Assignees ? "Assignees" : "Categories")
    , m_choices(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout;
    for (const Option& option : Options) {
        const char* text = family == WhoCatFamily::Assignees ? option.forAssignees : option.forCategories;
        auto* button = Named<QRadioButton>(option.name, text);
        button->setChecked(option.choice == proposed);
        m_choices->addButton(button, static_cast<int>(option.choice));
        column->addWidget(button);
    }
    Body()->addWidget(Group("Do you want to", column));
    // Relies on a checked button. Options has a row for each value of MultipleChoice, so the
    // proposed one is found; a value added to the enum needs a row here too.
    m_choices->checkedButton()->setFocus();
}
