#include "app/frame/FrameHelp.h"

#include "shell/Shell.h"
#include "ui/HelpTopics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusTipEvent>

namespace {

constexpr HelpContext FindNameHelp{543};

constexpr std::pair<MenuId, HelpContext> MenuTopics[] = {
    {MenuId::File, HelpContext{803}},   {MenuId::Edit, HelpContext{804}},  {MenuId::View, HelpContext{805}},
    {MenuId::Search, HelpContext{806}}, {MenuId::Tools, HelpContext{807}}, {MenuId::Setup, HelpContext{808}},
    {MenuId::Window, HelpContext{809}}, {MenuId::Help, HelpContext{810}},
};

constexpr std::pair<Command, HelpContext> HowToTopics[] = {
    {Command::HelpHowToAdd, HelpContext{678}},    {Command::HelpHowToView, HelpContext{679}},
    {Command::HelpHowToModify, HelpContext{680}}, {Command::HelpHowToPrint, HelpContext{681}},
    {Command::HelpTopic82, HelpContext{682}},     {Command::HelpTopic83, HelpContext{683}},
    {Command::HelpTopic84, HelpContext{684}},
};

/// The highlighted item, or else the grayed one under the mouse, which a menu does not highlight.
const QAction* PointedItem(const QMenu& menu)
{
    if (const QAction* item = menu.activeAction())
        return item;
    return menu.actionAt(menu.mapFromGlobal(QCursor::pos()));
}

/// The topic of the item, or that of its menu when the item has none.
HelpContext ContextOf(const QMenu& menu)
{
    if (const QAction* item = PointedItem(menu)) {
        const bool findsName = item == Commands().Action(Command::Find) && !item->text().contains("Date");
        const HelpContext context = findsName ? FindNameHelp : HelpContext{item->data().toInt()};
        if (HelpTopics::Instance().Find(context))
            return context;
    }
    return HelpContextOf(&menu);
}

void ShowViewHelp()
{
    const HelpContext focused = HelpContextOf(QApplication::focusWidget());
    ShowHelp(focused == help::None && ActiveView() ? HelpContextOf(&ActiveView()->Window()) : focused);
}

} // namespace

FrameHelp::FrameHelp(QWidget& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    for (const auto& [command, context] : HowToTopics)
        Commands().Bind(command, std::bind(ShowHelp, context));
    Commands().Bind(Command::HelpIndex, ShowHelpIndex);
    Commands().Bind(Command::HelpKeyword, ShowHelpSearch);

    for (const auto& [menu, context] : MenuTopics) {
        WatchMenu(*Menus().Menu(menu), context);
        WatchBarMenu(*Menus().Menu(menu));
    }
    new QShortcut(Qt::Key_F1, &frame, ShowViewHelp);
}

void FrameHelp::WatchMenu(QMenu& menu, HelpContext context)
{
    SetHelpContext(&menu, context);
    menu.installEventFilter(this);
    for (const QAction* item : menu.actions()) {
        if (QMenu* submenu = QMenu::menuInAction(item))
            WatchMenu(*submenu, context);
    }
}

/// A menu of the bar says what it holds while it is open, until an item says more, and the text goes with the menu.
void FrameHelp::WatchBarMenu(QMenu& menu)
{
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { ShowStatusHelp(menu.menuAction()->statusTip()); });
    connect(&menu, &QMenu::aboutToHide, this, [this] { ShowStatusHelp({}); });
}

/// A grayed item explains itself on the status bar too, as the others do. The frame shows the text.
void FrameHelp::ShowGrayedItemHelp(const QMenu& menu, QPoint position)
{
    const QAction* item = menu.actionAt(position);
    if (!item || item->isEnabled() || item->isSeparator())
        return;
    ShowStatusHelp(item->statusTip());
}

void FrameHelp::ShowStatusHelp(const QString& text)
{
    // After the menu has handled the event, in which it may clear the status bar.
    QCoreApplication::postEvent(&m_frame, new QStatusTipEvent(text));
}

bool FrameHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        ShowGrayedItemHelp(*static_cast<QMenu*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    const HelpContext context = ContextOf(*static_cast<QMenu*>(watched));
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    ShowHelp(context);
    return true;
}
