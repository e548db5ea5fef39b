// Lists the open views at the end of the Window menu.
#pragma once

#include <QObject>

class QAction;
class QMdiArea;

class WindowListMenu : public QObject {
public:
    /// The client owns it.
    explicit WindowListMenu(QMdiArea& client);

private:
    void Fill();

    QMdiArea& m_client;
    QList<QAction*> m_items;
};
