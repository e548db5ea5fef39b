/*
 * Rebuilds the window entries of the Window menu each time it is about to open, so titles and the
 * check mark are current without following windows as they come and go.
 */
#include "app/frame/WindowListMenu.h"

#include "shell/Shell.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

WindowListMenu::WindowListMenu(QMdiArea& client)
    : QObject(&client)
    , m_client(client)
{
    QMenu* menu = Menus().Menu(MenuId::Window);
    menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, &WindowListMenu::Fill);
}

void WindowListMenu::Fill()
{
    qDeleteAll(std::exchange(m_items, {}));
    for (QMdiSubWindow* window : m_client.subWindowList()) {
        QAction* item =
            Menus().Menu(MenuId::Window)->addAction(NumberedMenuText(m_items.size() + 1, window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == m_client.currentSubWindow());
        // With the window as context, the connection ends when the window is destroyed.
        connect(item, &QAction::triggered, window, [window] { BringToTop(*window); });
        m_items.append(item);
    }
}
