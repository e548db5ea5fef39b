// The one QAction of each command, which menus and ribbons share, and the handler behind it.
#pragma once

#include "shell/Command.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;

/// An action is enabled while its command has a handler, is permitted to the user, and is enabled for the moment.
class CommandTable : public QObject {
public:
    using Handler = std::function<void()>;

    CommandTable();

    QAction* Action(Command command) const;
    /// The command with that number, or Command::None.
    Command FromNumber(int number) const;

    /// Sets what the command does. An empty handler disables it.
    void Bind(Command command, Handler handler);
    /// Runs the command if it is enabled, and returns whether it was.
    bool Run(Command command);
    /// Runs the command from the event loop: for callers that the command might destroy.
    void Post(Command command);

    /// Whether anything has said what the command does, whatever its state of the moment.
    bool IsBound(Command command) const;
    bool IsEnabled(Command command) const;
    bool IsChecked(Command command) const;
    void SetEnabled(Command command, bool enabled);
    /// For what the database and the user's rights allow, as opposed to the state of the moment.
    void SetPermitted(Command command, bool permitted);
    /// Choosing a command does not change its check mark; only this does.
    void SetChecked(Command command, bool checked);
    void SetText(Command command, const QString& menuText);
    /// Brings back the menu text that the command started with.
    void ResetText(Command command);

private:
    struct Item {
        QAction* action = nullptr;
        const char* menuText = nullptr;
        Handler handler;
        bool enabled = true;
        bool permitted = true;
        bool checked = false;
    };

    static void ShowState(const Item& item);

    std::map<Command, Item> m_items;
};

/// The running program's table.
CommandTable& Commands();

void EnableCommandItem(Command command, bool enabled);
void CheckCommandItem(Command command, bool checked);
