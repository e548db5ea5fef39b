/*
 * Offers the views as a two-column grid of picture buttons, with a wider Exit button below.
 * Pressing a button hands its command to the command table and accepts the dialog. The result does
 * not tell which button it was, so the choice reaches the rest of the program only through the
 * command.
 */
#include "app/startup/OXViewDialog.h"

#include "shell/CommandTable.h"
#include "ui/Icons.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace help {
constexpr HelpContext ViewChooser{511};
}

namespace {

constexpr int Columns = 2;
constexpr int ButtonSpacing = 2;

// The order here is the order on screen, row by row. The name serves twice: as the button's object
// name and, after "views/", as the name of its icon, so renaming one means renaming the other.
const struct {
    const char* name;
    const char* text;
    Command command;
} Choices[] = {
    {"daily", "&Daily Planner", Command::ViewDaily},          {"weekly", "&Weekly Planner", Command::ViewWeekly},
    {"monthly", "Mont&hly Planner", Command::ViewMonthly},    {"teamboard", "&Scheduler", Command::ViewTeamBoard},
    {"addresses", "&Address Book", Command::ViewAddressList}, {"phone-log", "&Phone Calls", Command::ViewPhoneLog},
    {"notebook", "&Notebook", Command::ViewNotebook},         {"expenses", "&Expenses", Command::ViewExpenses},
    {"timeline", "T&imeline", Command::ViewTimeline},         {"tasks", "&Task List", Command::ViewTaskList},
    {"global", "&Global List", Command::ViewGlobalList},      {"messages", "&Message Board", Command::ViewMessages},
};

/// A picture button that Enter presses too.
class OXSplashButton : public QToolButton {
    // Handles both the main Enter key and the one on the keypad. Other keys go to the base class,
    // which keeps the usual behaviour of Space.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QToolButton::keyPressEvent(event);
    }
};

} // namespace

OXViewDialog::OXViewDialog(QWidget* parent)
    : OXSplashDialog(help::ViewChooser, parent, "Please Select A View", QDialogButtonBox::NoButton)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(ButtonSpacing);
    for (const auto& [name, text, command] : Choices) {
        QToolButton* button = CreateChoice(name, text, QString("views/") + name, command);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({LargeIconSize, LargeIconSize});
        // The count is taken before the button is added, so it is the new button's index: 0 goes
        // to row 0, column 0; 1 to row 0, column 1; 2 to row 1, column 0.
        grid->addWidget(button, grid->count() / Columns, grid->count() % Columns);
    }

    // Leaving the program takes the user back to the desktop that started it.
    QToolButton* exit = CreateChoice("exit", "E&xit to Desktop", "ribbon/exit", Command::Exit);
    exit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    layout()->setContentsMargins({});
    Body()->addWidget(CreateHeading(windowTitle()));
    Body()->addLayout(grid, 1);
    Body()->addWidget(exit, 0, Qt::AlignHCenter);
}

// The button is created without a parent. The caller must put it in a layout of the dialog, which
// then takes ownership of it.
QToolButton* OXViewDialog::CreateChoice(const QString& name, const QString& text, const QString& icon, Command command)
{
    auto* button = new OXSplashButton;
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(Icon(icon));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(button, &QToolButton::clicked, this, [this, command] {
        Commands().Post(command);
        accept();
    });
    return button;
}
