// The note editor's commands, with their keys and their texts in the menus.
#pragma once

#include "controls/editor/EditorCaret.h"

#include <optional>

class QKeyEvent;

enum class EditorCommand {
    Cut,
    Copy,
    Paste,
    TabsAndMargins,
    InsertDate,
    InsertTime,
    InsertIndent,
    InsertMergeCodes,
    DeleteLine,
    DeleteWord,
    Find,
    Replace,
    GrowShrink,
    Dial,
    SendMail,
    Browse,
    Calendar,
    DeleteBackward,
    DeleteForward,
    ToggleInsertMode,
    Escape,
    Accept,
    ShowMenu,
    /// Keeps a key from the main window.
    Ignore,
};

enum class EditorAccess { Reads, Changes };

struct EditorCommandInfo {
    EditorCommand command;
    EditorAccess access;
    /// Separated by "; ".
    const char* keys;
    /// Null for a command that is in no menu.
    const char* menuText = nullptr;
    const char* statusHelp = nullptr;
    /// The text in the main window's menus, where it differs.
    const char* frameText = nullptr;
};

struct KeyMovement {
    Movement movement;
    Selecting selecting;
};

const EditorCommandInfo& InfoOf(EditorCommand command);
std::optional<EditorCommand> CommandForKey(const QKeyEvent& event);
std::optional<KeyMovement> MovementForKey(const QKeyEvent& event);

/// What the key types. Empty for a key that types nothing.
QString TextForKey(const QKeyEvent& event);
