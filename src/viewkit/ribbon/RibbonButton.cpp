/*
 * Ties one button to one command of the command table. A click runs the command, and a change of
 * the command's action comes back through ShowCommandState, which sets the enabled and lit state.
 * That path is cut while the button does not follow its command.
 */
#include "viewkit/ribbon/RibbonButton.h"

#include "shell/CommandTable.h"
#include "viewkit/ribbon/CommandIcons.h"

#include <QAction>

namespace {

constexpr int ButtonSide = 32;

QString HelpText(const OXRibbonItem& item)
{
    return item.help ? item.help : Commands().Action(item.command)->statusTip();
}

} // namespace

RibbonButton::RibbonButton(const OXRibbonItem& item, QWidget* parent)
    : OXSmartButton(CommandIconName(item.command), HelpText(item), parent)
    , m_command(item.command)
{
    setObjectName(CommandIconName(m_command).section(u'/', -1));
    setStatusTip(toolTip());
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);

    const QAction* action = Commands().Action(m_command);
    if (m_command == Command::Today) {
        setText(action->text());
        // The text has to be set before this, since the width is taken from the size hint.
        setFixedSize(sizeHint().width(), ButtonSide);
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setFixedSize(ButtonSide, ButtonSide);
    }

    connect(this, &QToolButton::clicked, this, [command = m_command] { Commands().Run(command); });
    connect(action, &QAction::changed, this, &RibbonButton::ShowCommandState);
    ShowCommandState();
}

void RibbonButton::SetFollowsCommand(bool follows)
{
    m_follows = follows;
    // Changes were ignored while the button did not follow, so it catches up at once.
    ShowCommandState();
}

void RibbonButton::SetLit(bool lit)
{
    // Taking the light away leaves a checked command's button lit.
    SetOn(lit || Commands().IsChecked(m_command));
}

void RibbonButton::ShowCommandState()
{
    if (!m_follows)
        return;
    setEnabled(Commands().IsEnabled(m_command));
    SetOn(Commands().IsChecked(m_command));
}
