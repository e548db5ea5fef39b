// The Help menu's topics, and F1 in the main window and its menus.
#pragma once

#include "ui/Help.h"

#include <QObject>

class QMenu;

class FrameHelp : public QObject {
public:
    /// The frame owns it.
    explicit FrameHelp(QWidget& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenu(QMenu& menu, HelpContext context);
    void ShowGrayedItemHelp(const QMenu& menu, QPoint position);
    void WatchBarMenu(QMenu& menu);
    void ShowStatusHelp(const QString& text);

    QWidget& m_frame;
};
