/*
 * Builds the main ribbon from the user's choice of buttons and runs commands on entries dropped
 * there. The constructor and SetLayout both go through CreateButtons, which replaces the buttons
 * as a whole. During a drag, CanDrop lights the button under the mouse, and DropEntry or DragLeft
 * puts it out again.
 */
#include "viewkit/ribbon/OXMainRibbon.h"

#include "shell/CommandTable.h"
#include "ui/KVPreferences.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QPainter>

namespace {

std::vector<MainRibbonButton> ShownButtons(const MainRibbonLayout& layout)
{
    std::vector<MainRibbonButton> shown;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i])
            shown.push_back(MainRibbonButtons()[i]);
    }
    return shown;
}

} // namespace

OXMainRibbon::OXMainRibbon(QWidget* parent)
    : OXRibbon(parent)
    , m_layout(LoadRibbonLayout())
{
    setObjectName("mainRibbon");
    CreateButtons();
}

Result OXMainRibbon::SetLayout(const MainRibbonLayout& layout)
{
    // The new layout is in force before it is stored, so the ribbon shows it even if saving fails.
    m_layout = layout;
    CreateButtons();
    return SaveRibbonLayout(layout);
}

void OXMainRibbon::CreateButtons()
{
    const std::vector<MainRibbonButton> shown = ShownButtons(m_layout);
    RibbonItems views;
    RibbonItems actions;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        RibbonItems& group = shown[i].OpensView() ? views : actions;
        // A separator goes just between neighbours of different clusters within a group. The test
        // for an empty group keeps a gap from leading it, and also keeps i - 1 from being read at
        // i = 0. If Lists buttons are followed by Entries buttons, the latter open the Actions
        // group without a gap.
        if (!group.empty() && shown[i].cluster != shown[i - 1].cluster)
            group.push_back(Command::Separator);
        group.push_back(shown[i].command);
    }
    CreateGroups({"View", views}, {"Actions", actions});

    // Menus go on after CreateGroups, which makes the buttons, and must be attached anew after
    // every rebuild.
    for (const MainRibbonButton& button : shown) {
        if (!button.menu)
            continue;
        Button(button.command)->setMenu(Menus().Menu(*button.menu));
        Button(button.command)->setPopupMode(QToolButton::InstantPopup);
    }
}

void OXMainRibbon::DropMenu(Command command)
{
    RibbonButton* button = Button(command);
    // A chosen button can still be hidden for lack of room, and then counts as not shown.
    if (button && button->isVisible())
        button->showMenu();
    else if (Preferences().GetErrorBell())
        QApplication::beep();
}

RibbonButton* OXMainRibbon::HitTestButton(const EntryDrag& drag) const
{
    // The buttons act on the entry itself, which one that may only be looked at does not allow.
    auto* button = qobject_cast<RibbonButton*>(childAt(mapFromGlobal(drag.screenPoint)));
    if (!drag.mayChange || !button || !button->isEnabled())
        return nullptr;
    // The ribbon's buttons are made from rows of this table, so the search finds a row and its
    // result is used without an end check.
    const auto* found = std::ranges::find(MainRibbonButtons(), button->GetCommand(), &MainRibbonButton::command);
    return found->takesDrops ? button : nullptr;
}

DropEffect OXMainRibbon::CanDrop(const EntryDrag& drag)
{
    Light(HitTestButton(drag));
    return m_litButton ? DropEffect::Command : DropEffect::Refused;
}

Result OXMainRibbon::DropEntry(const EntryDrag& drag)
{
    Light(nullptr);
    // The target is worked out afresh from the drop point, not taken from the lit button, which
    // has just been cleared.
    const RibbonButton* button = HitTestButton(drag);
    if (!button)
        return Result::Cancelled;
    // The dragged entry is the selection. The command waits until its pane has let go of the mouse.
    Commands().Post(button->GetCommand());
    return Result::Ok;
}

void OXMainRibbon::DragLeft()
{
    Light(nullptr);
}

void OXMainRibbon::Light(RibbonButton* button)
{
    // The old button goes dark before the new one lights, so the same button passed twice ends up
    // lit. A rebuild that deletes the lit button sets the QPointer to null, and nothing is called
    // on it here.
    if (m_litButton)
        m_litButton->SetLit(false);
    m_litButton = button;
    if (m_litButton)
        m_litButton->SetLit(true);
}

void OXMainRibbon::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(0, height() - 1, width(), 1, Theme::Border());
}
