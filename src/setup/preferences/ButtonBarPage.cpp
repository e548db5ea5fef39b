/*
 * Offers one toggle button for each button of the main ribbon. A click changes only the toggle;
 * Store collects the toggles into a layout and gives it to the ribbon. This works because the
 * toggles, MainRibbonButtons() and the ribbon's layout share one order, whichever group a toggle
 * is shown in.
 */
#include "setup/preferences/ButtonBarPage.h"

#include "shell/CommandTable.h"
#include "ui/Controls.h"
#include "ui/OXSmartButton.h"
#include "viewkit/ribbon/CommandIcons.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {
constexpr int ButtonsPerRow = 8;
}

ButtonBarPage::ButtonBarPage(OXMainRibbon& ribbon)
    : m_ribbon(ribbon)
{
    auto* views = new QGridLayout;
    auto* actions = new QGridLayout;
    for (const MainRibbonButton& choice : MainRibbonButtons()) {
        const QString tip = Commands().Action(choice.command)->statusTip();
        auto* button = new OXSmartButton(CommandIconName(choice.command), tip);
        button->setObjectName(QString("command%1").arg(static_cast<int>(choice.command)));
        // The toggle is appended only below, so the size is still its own index: 2 for the third.
        // Appending it earlier would read the neighbour's state.
        button->SetOn(ribbon.GetLayout()[m_buttons.size()]);
        connect(button, &QToolButton::clicked, button, [button] { button->SetOn(!button->IsOn()); });
        m_buttons << button;

        QGridLayout* grid = choice.OpensView() ? views : actions;
        // The count before adding gives the cell. The tenth button of a group finds 9 there and
        // goes to row 1, column 1.
        grid->addWidget(button, grid->count() / ButtonsPerRow, grid->count() % ButtonsPerRow);
    }
    SetContent(Column(
        {CreateLabel("Lit buttons appear on the button bar."), Group("Views", views), Group("Actions", actions)}));
}

Result ButtonBarPage::Store()
{
    MainRibbonLayout layout;
    // Writes one entry per toggle, so the layout must have room for all of them.
    std::ranges::transform(m_buttons, layout.begin(), &OXSmartButton::IsOn);
    return layout == m_ribbon.GetLayout() ? Result::Ok : m_ribbon.SetLayout(layout);
}
