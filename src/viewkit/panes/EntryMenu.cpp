/*
 * Builds the context menu for the selected entries. The selection, the user's rights and the view
 * mode are read once, while the menu is made, so each showing needs a new menu. They decide which
 * items appear and which are greyed, and the command table can grey more. Choosing an item posts
 * its command and does nothing else here.
 */
#include "viewkit/panes/EntryMenu.h"

#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "shell/CommandTable.h"
#include "shell/OXSelectionMgr.h"

#include <QMenu>

namespace {

// An item that makes no sense for the selection is not offered and is left out; one that the user
// has no right to is shown but disabled.
struct Item {
    Command command;
    const char* text;
    bool offered = true;
    bool permitted = true;
};

void AddItems(QMenu& menu, std::initializer_list<Item> items)
{
    for (const Item& item : items) {
        if (!item.offered)
            continue;
        QAction* action = menu.addAction(item.text);
        action->setEnabled(item.permitted && Commands().IsEnabled(item.command));
        action->setStatusTip(Commands().Action(item.command)->statusTip());
        // The command is captured by value, since the list of items is gone by the time the user
        // chooses one.
        QObject::connect(action, &QAction::triggered, [command = item.command] { Commands().Post(command); });
    }
}

bool IsSelected(EntryType type)
{
    return Selection().Count(type) > 0;
}

// Message is offered only for a network database.
void AddChangeTypeMenu(QMenu& menu, bool network)
{
    AddItems(*menu.addMenu("C&hange Type"), {{Command::ChangeToNote, "&Note"},
                                             {Command::ChangeToAddress, "&Address"},
                                             {Command::ChangeToSchedule, "&Schedule"},
                                             {Command::ChangeToTask, "&Task"},
                                             {Command::ChangeToPhoneCall, "&Phone Call"},
                                             {Command::ChangeToExpense, "&Expense"},
                                             {Command::ChangeToMessage, "&Message", network}});
}

} // namespace

// The menu belongs to `parent`, which deletes it at the latest when it is destroyed itself.
QMenu* CreateEntryMenu(const OXDatabase& database, Command viewMode, QWidget* parent)
{
    using enum EntryType;
    // This one right governs deleting, finishing, positioning, duplicating and changing the type.
    // The other items do not depend on it.
    const bool mayChange = database.Access().CanAdd();
    const bool single = Selection().Count() == 1;
    const bool addresses = IsSelected(Address);
    // One entry of these types is enough, even in a mixed selection. The view of incoming messages
    // offers Finish whatever is selected.
    const bool finishable = viewMode == Command::ShowIncomingMessages ||
                            std::ranges::any_of(std::array{Note, Address, Message, Task, Expense}, IsSelected);
    // Positioning needs exactly one selected note, and a view that sorts its notes by position.
    const bool movableNote = single && IsSelected(Note) && viewMode == Command::SortNotesByPosition;

    auto* menu = new QMenu(parent);
    menu->setObjectName("entryMenu");
    AddItems(*menu, {{Command::ModifyEntry, "&Modify..."},
                     {Command::DeleteEntry, "&Delete...", true, mayChange},
                     {Command::FinishEntry, "&Finish...", finishable, mayChange},
                     {Command::PositionNote, "P&osition...", movableNote, mayChange},
                     {Command::DuplicateEntry, "D&uplicate", single, mayChange}});
    // Without the right to change, the whole submenu is missing rather than greyed, unlike the
    // items above.
    if (single && mayChange && !IsSelected(Message))
        AddChangeTypeMenu(*menu, database.IsNetwork());
    menu->addSeparator();
    // With one entry selected, `addresses` means that this entry is an address, so the two
    // conditions together stand for a single address.
    AddItems(*menu, {{Command::Export, "&Export..."},
                     {Command::Dialer, "D&ial...", single && addresses},
                     {Command::CopyEntry, "&Copy to Clipboard", single}});
    menu->addSeparator();
    // The text after the tab is only displayed in the shortcut column and binds no key. Envelopes
    // and labels need no single entry: three selected entries with one address among them still
    // offer both.
    AddItems(*menu, {{Command::Dialer, "&Phone Dialer...\tCtrl+P", single && addresses},
                     {Command::SendExternalEmail, "Send &External Email...", single && addresses},
                     {Command::LaunchWebBrowser, "Launch &Web Browser...", single && addresses},
                     {Command::Calendar, "C&alendar..."},
                     {Command::PrintEnvelopes, "P&rint Envelopes", addresses},
                     {Command::PrintLabels, "Print &Labels", addresses}});
    return menu;
}
