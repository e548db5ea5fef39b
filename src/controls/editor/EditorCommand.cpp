/*
 * Turns a key press into an editor command, a caret movement or text to insert, and holds the
 * table that describes the commands. The three lookups are independent, and each returns an empty
 * result for a key that is not its own. They can overlap: Shift+Tab is a movement in
 * MovementForKey, but a tab character in TextForKey. A caller that wants the movement must
 * therefore ask for it before the text.
 */
#include "controls/editor/EditorCommand.h"

#include "controls/editor/NoteText.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

using enum EditorCommand;
using enum EditorAccess;

// The third column binds the keys, parted by exactly "; " as CommandForKey splits them, and an
// empty one binds none. The key after \t in a menu text is only shown, so both must be changed
// together. A key belongs in one row only, since a later row would take it over.
constexpr EditorCommandInfo CommandInfos[] = {
    {Cut, Changes, "Ctrl+X", "Cu&t\tCtrl+X", "Move the selected text to the clipboard"},
    {Copy, Reads, "Ctrl+C", "&Copy\tCtrl+C", "Copy the selected text to the clipboard", "&Copy Text\tCtrl+C"},
    {Paste, Changes, "Ctrl+V", "&Paste\tCtrl+V", "Insert the text on the clipboard"},
    {TabsAndMargins, Reads, "", "Ta&bs and Margins", "Set this note's tab spacing and where its lines wrap"},
    {InsertDate, Changes, "Ctrl+D", "Insert &Date\tCtrl+D", "Insert today's date", "&Date\tCtrl+D"},
    {InsertTime, Changes, "Ctrl+T", "Insert &Time\tCtrl+T", "Insert the time of day", "&Time\tCtrl+T"},
    {InsertIndent, Changes, "Ctrl+I", "Insert &Indent\tCtrl+I", "Line up the rest of the paragraph with the caret",
     "&Indent\tCtrl+I"},
    {InsertMergeCodes, Changes, "", "Insert &Mail Merge Codes", "Insert mail merge codes", "&Mail Merge Codes"},
    {DeleteLine, Changes, "Ctrl+L", "Delete &Line\tCtrl+L", "Delete from the caret to the end of the line"},
    {DeleteWord, Changes, "Ctrl+Del; Ctrl+Backspace", "Delete &Word\tCtrl+Del", "Delete the word at the caret"},
    {Find, Reads, "Ctrl+F", "&Find Text...\tCtrl+F", "Find text in this note"},
    {Replace, Changes, "Ctrl+R", "&Replace...\tCtrl+R", "Replace text in this note"},
    {GrowShrink, Reads, "Ctrl+G", "&Grow/Shrink Text\tCtrl+G", "Open a zoom window showing entry text"},
    {Dial, Reads, "Ctrl+P", "P&hone Dialer...\tCtrl+P", "Dial the selected number"},
    {SendMail, Reads, "", "Send &External Email...", "Write to the selected email address"},
    {Browse, Reads, "", "Launch &Web Browser...", "Open the selected web address"},
    {Calendar, Reads, "", "C&alendar...", "Choose a date and insert it"},
    {DeleteBackward, Changes, "Backspace; Shift+Backspace"},
    {DeleteForward, Changes, "Del"},
    {ToggleInsertMode, Reads, "Ins"},
    {Escape, Reads, "Esc"},
    {Accept, Reads, "Ctrl+Return; Ctrl+Enter"},
    {ShowMenu, Reads, "Alt+M"},
    {Ignore, Reads, "Ctrl+M"},
};

struct MovementKey {
    Qt::Key key;
    Movement plain;
    // Empty where the key does nothing together with Ctrl, as for Up and Down.
    std::optional<Movement> withControl;
};

constexpr MovementKey MovementKeys[] = {
    {Qt::Key_Left, Movement::Left, Movement::PreviousWord},
    {Qt::Key_Right, Movement::Right, Movement::NextWord},
    {Qt::Key_Up, Movement::Up},
    {Qt::Key_Down, Movement::Down},
    {Qt::Key_PageUp, Movement::PageUp, Movement::ViewStart},
    {Qt::Key_PageDown, Movement::PageDown, Movement::ViewEnd},
    {Qt::Key_Home, Movement::Home, Movement::TextStart},
    {Qt::Key_End, Movement::End, Movement::TextEnd},
};

/// The modifiers that the user holds, without those that only say where on the keyboard a key is.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event)
{
    // Enter on the keypad comes with KeypadModifier, for example, and would otherwise miss the
    // table's "Ctrl+Enter".
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

} // namespace

const EditorCommandInfo& InfoOf(EditorCommand command)
{
    // The result is used without a test for the end, so a command passed here must have its row in
    // CommandInfos.
    return *std::find_if(std::begin(CommandInfos), std::end(CommandInfos),
                         [command](const EditorCommandInfo& info) { return info.command == command; });
}

std::optional<EditorCommand> CommandForKey(const QKeyEvent& event)
{
    // Built at the first call and then kept. "Ctrl+Del; Ctrl+Backspace" becomes two entries for
    // DeleteWord. PortableText reads the key names in the same way whatever the user's language.
    static const QHash<QKeySequence, EditorCommand> commands = [] {
        QHash<QKeySequence, EditorCommand> byKey;
        for (const EditorCommandInfo& info : CommandInfos) {
            for (const QString& key : QString(info.keys).split("; ", Qt::SkipEmptyParts))
                byKey.insert(QKeySequence(key, QKeySequence::PortableText), info.command);
        }
        return byKey;
    }();
    // The modifiers must match exactly: Ctrl+Shift+X is not Cut, and Shift+Backspace needs its own
    // mention in the table.
    const auto found = commands.find(QKeyCombination(HeldModifiers(event), Qt::Key(event.key())));
    return found == commands.end() ? std::nullopt : std::optional(*found);
}

std::optional<KeyMovement> MovementForKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = HeldModifiers(event);
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Shift+Tab can come as Key_Backtab or as Key_Tab with Shift. Shift is part of the key here,
    // so it does not select.
    if (!control && (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && shift)))
        return KeyMovement{Movement::PreviousTabStop, Selecting::No};

    for (const MovementKey& entry : MovementKeys) {
        // Ctrl picks the column and Shift only whether to select: Ctrl+Shift+Left gives
        // PreviousWord with Selecting::Yes. Ctrl+Up has no movement and falls through to the empty
        // result.
        const std::optional<Movement> movement = control ? entry.withControl : entry.plain;
        if (entry.key == event.key() && movement)
            return KeyMovement{*movement, shift ? Selecting::Yes : Selecting::No};
    }
    return std::nullopt;
}

QString TextForKey(const QKeyEvent& event)
{
    // Shift may be held, as it makes capitals; with Ctrl, Alt or Meta the key types nothing.
    if (HeldModifiers(event) & ~Qt::ShiftModifier)
        return {};
    // Enter and Tab are settled before event.text() is read, because their own text is a control
    // character, which the last line drops.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return ParagraphMark;
    if (event.key() == Qt::Key_Tab)
        return TabCharacter;
    const QString text = event.text();
    // Keys such as Esc and Backspace carry a control character and must not put it into the note.
    // The test for empty text comes first, as front() needs a character.
    return text.isEmpty() || text.front().category() == QChar::Other_Control ? QString() : text;
}
