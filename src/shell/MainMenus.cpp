/*
 * Builds the main window's menus from the shared actions of the command table. The constructor
 * fills them and then records the Edit and Search menus as plain lists, the state to which
 * HideEditorItems returns. Two parts change later: the active view's items at the end of the View
 * menu, and the note editor's actions, which ShowEditorItems puts in place of the plain ones or
 * after them.
 */
#include "shell/MainMenus.h"

#include "shell/CommandTable.h"

#include <QMenu>
#include <QMenuBar>

using enum Command;

namespace {

// In the order of the bar. The other menus are left out because they hang inside these.
constexpr MenuId BarMenus[] = {MenuId::File,  MenuId::Edit,  MenuId::View,   MenuId::Search,
                               MenuId::Tools, MenuId::Setup, MenuId::Window, MenuId::Help};

// Puts `after` where `before` stands. The insertion comes first because `before` marks the place:
// once it is removed, Qt would append at the end. A null `after` leaves the plain action.
void Substitute(QMenu* menu, QAction* before, QAction* after)
{
    if (!after)
        return;
    menu->insertAction(before, after);
    menu->removeAction(before);
}

} // namespace

MainMenus::MainMenus(CommandTable& commands)
    : m_commands(commands)
{
    CreateFileMenu();
    CreateEditMenu();
    Create(MenuId::View, "&View", "Open a view, or change what the active one shows",
           {ViewDaily, ViewWeekly, ViewMonthly, ViewTeamBoard, Separator, ViewTaskList, ViewAddressList, ViewPhoneLog,
            ViewNotebook, ViewExpenses, ViewMessages, ViewTimeline, ViewGlobalList});
    Create(MenuId::Search, "&Search", "Narrow down the entries that the active view shows",
           {SearchByWord, SearchByAssignee, SearchByCategory, SearchByPriority, SearchByCallStatus, CustomSearch,
            SearchByExpenseType, SearchByEntryType, Separator, ClearSearch, ApplyLastSearch, Separator, TimeScan, Find,
            Replace, FreeTime});
    commands.Action(FreeTime)->setVisible(false); // The TeamBoard shows it while it is the active view.
    CreateToolsMenu();
    Create(MenuId::Setup, "Set&up", "Adapt the organizer and the database to your needs",
           {Preferences, SetupStartupScreen, SetupTelephone, Separator, SetupCategories, SetupAssignees,
            SetupExpenseTypes, SetupCustomFields, SetupHolidays, Separator, SetupDatabase});
    Create(MenuId::Window, "&Window", "Arrange the views and show or hide the bars",
           {ToggleRibbon, ToggleStatusBar, Separator, Tile, Cascade, ArrangeIcons, CloseAll});
    Create(MenuId::Help, "&Help", "Get help with Kelvane Organizer",
           {HelpHowToAdd, HelpHowToView, HelpHowToModify, HelpHowToPrint, Separator, HelpBalloons, HelpIndex, Separator,
            DailyPopupHelp, About});

    // Taken when both menus are complete, submenus and separators included. An action added to
    // them afterwards would vanish at the next HideEditorItems.
    for (const MenuId id : {MenuId::Edit, MenuId::Search})
        m_plainItems[id] = Menu(id)->actions();
    // Made once and owned by the Edit menu. Taking it out of the menu does not delete it, so the
    // same one serves each time the editor's items are shown.
    m_editorSeparator = new QAction(Menu(MenuId::Edit));
    m_editorSeparator->setSeparator(true);
}

// Defined here, where QMenu is a complete type, as the unique_ptr members need.
MainMenus::~MainMenus() = default;

void MainMenus::CreateFileMenu()
{
    QMenu* file = Create(
        MenuId::File, "&File", "Manage databases, exchange entries, print or exit",
        {NewDatabase, OpenDatabase, AddOnData, RenameDatabase, DeleteDatabase, Separator, Backup, Restore, Separator});
    file->addMenu(
        CreateSubmenu(MenuId::Import, ImportEntries, {ImportNative, ImportArchive, ImportAscii, ImportIntellilink}));
    Append(file, {Export, Synchronize});
    file->addMenu(Create(MenuId::Translate, "&Translate", "Convert data from an earlier product",
                         {TranslateOrganizer10, TranslateOrganizer20, TranslateAddressBook, TranslateOtherProducts}));
    file->addMenu(Create(MenuId::Rebuild, "Re&build", "Repair a database", {RebuildDatabase, RebuildRecurring}));
    Append(file, {Separator, PaperHandling, Print, Separator, Exit});
}

void MainMenus::CreateEditMenu()
{
    QMenu* edit =
        Create(MenuId::Edit, "&Edit", "Add, modify or delete entries", {Cut, CopyEntry, Paste, SelectAll, Separator});
    edit->addMenu(CreateSubmenu(MenuId::NewEntry, AddEntry,
                                {NewNote, NewAddress, NewSchedule, NewTask, NewPhoneCall, NewExpense, NewMessage}));
    Append(edit, {ModifyEntry, DeleteEntry, FinishEntry, PositionNote, DuplicateEntry, LinkEntry});
    edit->addMenu(CreateSubmenu(MenuId::ChangeType, ChangeType,
                                {ChangeToNote, ChangeToAddress, ChangeToSchedule, ChangeToTask, ChangeToPhoneCall,
                                 ChangeToExpense, ChangeToMessage}));
}

void MainMenus::CreateToolsMenu()
{
    QMenu* tools =
        Create(MenuId::Tools, "&Tools", "Calendar, telephone, mail and other tools", {Calendar, Separator, Dialer});
    tools->addMenu(CreateSubmenu(MenuId::SpeedDial, SpeedDial, {SpeedDialList}));
    Append(tools, {CallerId, Separator, MailMerge, Proxy, SpeedupTextSearch, Separator, SendExternalEmail,
                   LaunchWebBrowser, Separator, Totals, Launcher});
}

QMenu* MainMenus::Create(MenuId id, const QString& title, const QString& statusHelp, const std::vector<Command>& items)
{
    // The map owns the menu, since addMenu takes no ownership. A second call with the same id
    // would delete the first menu.
    QMenu* menu = (m_menus[id] = std::make_unique<QMenu>(title)).get();
    menu->menuAction()->setStatusTip(statusHelp);
    Append(menu, items);
    return menu;
}

// The submenu stands in for the command's action, which is not itself added to the parent menu.
// Text, status tip and data are copied once, so a later change to that action does not reach the
// submenu.
QMenu* MainMenus::CreateSubmenu(MenuId id, Command command, const std::vector<Command>& items)
{
    const QAction* action = m_commands.Action(command);
    QMenu* menu = Create(id, action->text(), action->statusTip(), items);
    menu->menuAction()->setData(action->data());
    return menu;
}

// Returns the actions in the order of the items, new separators included, so that SetViewItems can
// later take out exactly these.
QList<QAction*> MainMenus::Append(QMenu* menu, const std::vector<Command>& items)
{
    QList<QAction*> actions;
    for (const Command command : items) {
        actions.append(command == Separator ? menu->addSeparator() : m_commands.Action(command));
        // A separator is already in the menu by now; adding it again merely leaves it at the end.
        menu->addAction(actions.last());
    }
    return actions;
}

QMenu* MainMenus::Menu(MenuId id) const
{
    // Throws std::out_of_range for a menu that has not been created yet.
    return m_menus.at(id).get();
}

void MainMenus::AddTo(QMenuBar& bar) const
{
    for (const MenuId id : BarMenus)
        bar.addMenu(Menu(id));
}

void MainMenus::SetViewItems(const std::vector<Command>& items)
{
    QMenu* menu = Menu(MenuId::View);
    for (QAction* action : std::as_const(m_viewItems)) {
        menu->removeAction(action);
        // The separators were made for this list and would pile up in the menu if they were only
        // removed. The other actions are shared and must live on.
        if (action->isSeparator())
            delete action;
    }
    // Qt draws no separator after another, or at the end.
    m_viewItems = Append(menu, {Separator});
    m_viewItems += Append(menu, items);
}

void MainMenus::ShowEditorItems(const EditorMenuItems& items)
{
    // Substitute needs the plain actions in their places. Without this, a second call would find
    // them gone and append the editor's actions at the end.
    HideEditorItems();
    QMenu* edit = Menu(MenuId::Edit);
    Substitute(edit, m_commands.Action(Cut), items.cut);
    Substitute(edit, m_commands.Action(CopyEntry), items.copy);
    Substitute(edit, m_commands.Action(Paste), items.paste);
    edit->addAction(m_editorSeparator);
    edit->addActions(items.more);
    Substitute(Menu(MenuId::Search), m_commands.Action(Find), items.find);
    Substitute(Menu(MenuId::Search), m_commands.Action(Replace), items.replace);
}

void MainMenus::HideEditorItems()
{
    for (const auto& [id, plain] : m_plainItems) {
        QMenu* menu = Menu(id);
        // Everything goes, not just the editor's actions, which restores the order too and does no
        // harm if none were shown. The loop runs over a copy, so removing is allowed.
        for (QAction* action : menu->actions())
            menu->removeAction(action);
        menu->addActions(plain);
    }
}

// For 3 and "R&D" this gives "&3 R&&D", shown as "3 R&D" with 3 as the access key. From 10 on,
// only the first digit is the key.
QString NumberedMenuText(qsizetype number, QString text)
{
    return QString("&%1 %2").arg(QString::number(number), text.replace("&", "&&"));
}
