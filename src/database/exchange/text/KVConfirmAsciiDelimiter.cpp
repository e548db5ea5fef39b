/*
 * Shows the delimiters as radio buttons with the proposed one checked, and returns the one the
 * user settles on. Ask is the only way in: it builds the dialog, runs it and turns the checked
 * button's id back into a Delimiter.
 */
#include "database/exchange/text/KVConfirmAsciiDelimiter.h"

#include "database/exchange/ExchangeHelp.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace {

struct Choice {
    Delimiter delimiter;
    const char* name;
    const char* text;
};

// A delimiter that can be proposed needs a row here: without one no button is checked, and the
// constructor would call setFocus() on a null checkedButton().
constexpr Choice Choices[] = {
    {Delimiter::CommaAndQuotes, "commaAndQuotes", R"(Comma + quotes -- "<field>","<field>", ...)"},
    {Delimiter::Comma, "comma", "Comma -- <field>,<field>, ..."},
    {Delimiter::Tab, "tab", "TAB -- <field>_<field>_ ..."},
};

} // namespace

KVConfirmAsciiDelimiter::KVConfirmAsciiDelimiter(QWidget* parent, Delimiter proposal)
    : OXDialog(help::AsciiDelimiter, parent, "Delimiter Type", QDialogButtonBox::Ok)
    , m_choices(new QButtonGroup(this))
{
    Body()->addWidget(CreateWrappedLabel(
        "The file you selected appears to utilize the field delimiter indicated by the checked button below. If you "
        "believe our analysis is incorrect, click on the correct choice. - Press OK when ready."));
    for (const Choice& choice : Choices) {
        auto* button = Named<QRadioButton>(choice.name, choice.text);
        button->setChecked(choice.delimiter == proposal);
        // The id is the enum value itself, which lets Ask cast checkedId() back.
        m_choices->addButton(button, static_cast<int>(choice.delimiter));
        Body()->addWidget(button);
    }
    m_choices->checkedButton()->setFocus();
}

Delimiter KVConfirmAsciiDelimiter::Ask(QWidget* parent, Delimiter proposal)
{
    KVConfirmAsciiDelimiter dialog(parent, proposal);
    return dialog.Execute() ? static_cast<Delimiter>(dialog.m_choices->checkedId()) : proposal;
}
