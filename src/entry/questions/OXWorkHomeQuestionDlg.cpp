/*
 * Offers two radio buttons, which exclude each other because they share a parent, and translates
 * the checked one into an AddressChoice.
 */
#include "entry/questions/OXWorkHomeQuestionDlg.h"

#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace help {
constexpr HelpContext WorkOrHomeQuestion{671};
}

std::optional<AddressChoice> OXWorkHomeQuestionDlg::Ask(QWidget* parent)
{
    OXWorkHomeQuestionDlg dialog(parent);
    if (!dialog.Execute())
        return std::nullopt;
    return dialog.m_home->isChecked() ? AddressChoice::Home : AddressChoice::Work;
}

OXWorkHomeQuestionDlg::OXWorkHomeQuestionDlg(QWidget* parent)
    : OXDialog(help::WorkOrHomeQuestion, parent, "Copy Address To Clipboard")
    , m_home(Named<QRadioButton>("home", "Home"))
{
    auto* work = Named<QRadioButton>("work", "Work");
    // Checked from the start, so confirming at once gives the work address, and Ask needs to look
    // at the home button alone.
    work->setChecked(true);
    Body()->addLayout(Column({CreateLabel("Which address would you like on the clipboard?"), work, m_home}));
}
