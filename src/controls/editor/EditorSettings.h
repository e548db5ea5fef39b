// What a caller gives to the note editor, and what it gets back.
#pragma once

#include "controls/editor/TextStore.h"
#include "ui/Help.h"

#include <QFont>

#include <optional>

namespace help {
inline constexpr HelpContext NoteEditor{161};
inline constexpr HelpContext GrowShrinkText{932};
} // namespace help

inline constexpr int HundredthsPerInch = 100;
inline constexpr int DefaultTabWidth = 25;

/// A note with its own tab spacing and right margin.
struct EditorTextBlock {
    QString text;
    NoteLayout layout;
};

/// Where the user is in a note.
struct EditorPosition {
    int topLine = 0;
    int caretOffset = 0;

    bool operator==(const EditorPosition&) const = default;
};

struct EditorSettings {
    /// Without one, the editor keeps its text, tabs and margin.
    std::optional<EditorTextBlock> note;
    int maxChars = MaxNoteCharacters;
    bool showGrowButton = false;
    bool focusOnClick = true;
    bool readOnly = false;
    /// Without one, the caret keeps its line and column.
    std::optional<EditorPosition> position;
    /// Only its face and size count.
    QFont font;
};
