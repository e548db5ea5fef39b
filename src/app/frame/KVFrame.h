// The main window: the menu, the ribbon, the desk with its views, and the status bar.
#pragma once

#include "app/frame/FrameViews.h"

#include <QMainWindow>
#include <QTimer>

class OXClient;
class OXHelpBalloon;
class OXMainRibbon;
class OXStatusBar;

class KVFrame : public QMainWindow {
    Q_OBJECT

public:
    KVFrame();
    ~KVFrame() override;

    void ShowAtStartup();
    /// Stores the window's place and bars and, when the user wants that, the open views.
    void SaveFrameSettings();
    /// Without asking them, for when the program ends in any case.
    void DestroyViews();

    FrameViews& ViewManager() { return m_views; }
    OXStatusBar& StatusBar() const { return *m_statusBar; }
    OXMainRibbon& Ribbon() const { return *m_ribbon; }
    OXHelpBalloon& Balloons() const { return *m_balloons; }

    /// Lights or darkens the status bar's indicator. The in-basket shows a new message when the views hear of it, at
    /// the same tick that delivers its notice.
    void NotifyNewMessage(bool waiting);

    /// Another program may lock the window while entry dialogs are open. The calls nest.
    void DisableForOtherProgram();
    void EnableForOtherProgram();

signals:
    /// The close button was pressed. The window stays until the application hides it.
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddShortcuts();
    void BindWindowCommands();
    void ShowRibbon(bool shown);
    void ShowStatusBar(bool shown);
    void ShowBalloons(bool shown);
    void ShowClock();
    void LockWindow(bool locked);

    OXMainRibbon* m_ribbon;
    OXClient* m_client;
    OXStatusBar* m_statusBar;
    OXHelpBalloon* m_balloons;
    FrameViews m_views;
    /// The clock goes on while the main timer waits: at the start, at a login, during a long operation.
    QTimer m_clockTimer;
    int m_disableDepth = 0;
};
