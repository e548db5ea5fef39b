/*
 * Lays out the ways to get a database open as rows of a button and a label, with Exit as the last.
 * Create, open and translate run their own work first and then ask whether a database is open;
 * only then does the dialog accept itself. A choice that was cancelled or failed therefore leaves
 * the dialog up for another try.
 */
#include "app/startup/NoDbDialog.h"

#include "engine/OXDatabase.h"
#include "shell/Shell.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int Spacing = 12;

/// The line between two choices.
QFrame* CreateRule()
{
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

} // namespace

NoDbDialog::NoDbDialog(bool selectMode, const DatabaseChoices& choices)
    : OXSplashDialog(help::None, nullptr, selectMode ? "Select or Create New Database" : "No Databases Found ",
                     QDialogButtonBox::NoButton)
{
    // Wraps a choice so that the check for an open database follows it. The closure holds its own
    // copy of the function and does not depend on `choices` after the constructor.
    const auto run = [this](const std::function<void(QWidget*)>& choice) {
        return [this, choice] {
            choice(this);
            CloseIfDatabaseIsOpen();
        };
    };
    const std::pair<QPushButton*, const char*> rows[] = {
        {CreateButton("new", "&New", this, run(choices.create)), "Create New Database"},
        {CreateButton("open", "&Open", this, run(choices.open)), "Open Existing Database"},
        {CreateTranslateButton(), "Translate a Database"},
        {CreateButton("exit", "&Exit", this, [this] { reject(); }), "Exit Kelvane Organizer"},
    };

    auto* grid = new QGridLayout;
    grid->setSpacing(Spacing);
    grid->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    grid->setColumnStretch(1, 1);
    // The counter also counts the rules: the buttons land in grid rows 0, 2, 4 and 6, with rules
    // across both columns in rows 1, 3 and 5.
    for (int row = 0; const auto& [button, label] : rows) {
        if (row > 0)
            grid->addWidget(CreateRule(), row++, 0, 1, 2);
        // Lets Enter press whichever of these buttons has the focus, not just the default one.
        button->setAutoDefault(true);
        grid->addWidget(button, row, 0);
        grid->addWidget(CreateWrappedLabel(label), row++, 1);
    }
    // Beside the logo the dialog has no title bar: its heading says what it is about. The choices stand in the
    // middle of the room that the splash leaves.
    Body()->addWidget(CreateHeading(windowTitle().trimmed()));
    Body()->addStretch();
    Body()->addLayout(grid);
    Body()->addStretch();

    // Looked up by object name, so this must match the name given to the Open button above.
    QPushButton* open = findChild<QPushButton*>("open");
    open->setDefault(true);
    open->setFocus();
}

QPushButton* NoDbDialog::CreateTranslateButton()
{
    auto* button = Named<QPushButton>("translate", "&Translate");
    auto* menu = new QMenu(button);
    for (const Command command :
         {Command::TranslateOrganizer20, Command::TranslateOrganizer10, Command::TranslateAddressBook}) {
        menu->addAction(Commands().Action(command)->text(), this, [this, command] {
            Commands().Run(command);
            CloseIfDatabaseIsOpen();
        });
    }
    button->setMenu(menu);
    return button;
}

void NoDbDialog::CloseIfDatabaseIsOpen()
{
    if (CurrentDatabase().IsOpen())
        accept();
}
