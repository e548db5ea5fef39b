/*
 * Binds the dialer, speed dial and caller ID commands, and passes start-up, polling and the
 * question before closing on to the telephony components. The speed dial menu is rebuilt only when
 * it is about to show and its contents are marked stale. Editing the list just sets that mark, and
 * a chosen item looks its number up again before dialling.
 */
#include "app/commands/TelephoneCommands.h"

#include "comm/telephone/OXCallerIDDlg.h"
#include "comm/telephone/OXDialDlg.h"
#include "comm/telephone/OXSpeedDialAddModListDlg.h"
#include "comm/telephone/SpeedDials.h"
#include "shell/Shell.h"
#include "viewkit/ribbon/OXMainRibbon.h"

#include <QMenu>

TelephoneCommands::TelephoneCommands(OXMainRibbon& ribbon)
{
    CommandTable& commands = Commands();
    commands.Bind(Command::SpeedDial, [&ribbon] { ribbon.DropMenu(Command::SpeedDial); });
    commands.Bind(Command::Dialer, [this] { CmDialer(); });
    commands.Bind(Command::SpeedDialList, [this] { CmSpeedDialList(); });
    commands.Bind(Command::CallerId, [] { RunCallerIdDialog(MainWindow()); });
    connect(Menus().Menu(MenuId::SpeedDial), &QMenu::aboutToShow, this, &TelephoneCommands::FillSpeedDialMenu);
}

void TelephoneCommands::Start()
{
    m_components.Start();
}

void TelephoneCommands::Poll()
{
    m_components.Poll();
}

bool TelephoneCommands::CanClose()
{
    return m_components.ConfirmTapiShutdown();
}

/// With one address selected, its numbers are offered.
void TelephoneCommands::CmDialer()
{
    std::optional<OXEntry> address;
    // Only a single selected entry that can be read and is an address is handed over. Otherwise
    // the optional stays empty and the dialer opens without an address.
    if (Selection().Count() == 1) {
        OXEntry entry(CurrentDatabase());
        if (entry.ReadById(Selection().FirstEntryId()) == Result::Ok && entry.Record().type == EntryType::Address)
            address = std::move(entry);
    }
    OXDialDlg(MainWindow(), {}, std::move(address)).exec();
}

void TelephoneCommands::CmSpeedDialList()
{
    // A cancelled dialog leaves the mark alone, so the menu keeps its present items.
    if (OXSpeedDialAddModListDlg(MainWindow()).Execute())
        m_speedDialMenuStale = true;
}

/// The items stand above Add/Modify List, in the order of their slots; an empty slot has none.
void TelephoneCommands::FillSpeedDialMenu()
{
    // Reads the mark and resets it in one step. It starts out true, so the first opening fills the
    // menu.
    if (!std::exchange(m_speedDialMenuStale, false))
        return;
    // Deleting an action also takes it out of its menu. This has to happen before the first action
    // is looked up below, or that lookup would find an old speed dial.
    qDeleteAll(std::exchange(m_speedDialItems, {}));
    QMenu* menu = Menus().Menu(MenuId::SpeedDial);
    QAction* listItem = menu->actions().value(0);
    const SpeedDials dials;
    // Inserting each item before the same list item keeps the slot order: with slots 0 and 2
    // filled, the menu reads slot 0, slot 2, Add/Modify List.
    for (int slot = 0; slot < SpeedDials::Count; ++slot) {
        const SpeedDial& dial = dials.At(slot);
        if (dial.IsEmpty())
            continue;
        QString text = dial.name + '\t' + dial.number;
        // Qt takes a single ampersand as the mark of a shortcut letter, so a name such as "A & B"
        // is passed as "A && B" to show correctly. The tab sets the number apart in the column for
        // shortcuts.
        auto* item = new QAction(text.replace('&', "&&"), menu);
        item->setStatusTip("Dial this number");
        // Captures the slot, not the number, which leaves the number to be read at the moment of
        // dialling.
        connect(item, &QAction::triggered, this, [this, slot] { DialSpeedDial(slot); });
        menu->insertAction(listItem, item);
        m_speedDialItems.append(item);
    }
}

/// Read again, in case another window changed the list meanwhile.
void TelephoneCommands::DialSpeedDial(int slot)
{
    // A slot that has been emptied since the menu was filled gives an empty number, and nothing is
    // dialled.
    const QString number = SpeedDials().At(slot).number;
    if (!number.isEmpty())
        m_telephone.DialNumber(number, MainWindow());
}
