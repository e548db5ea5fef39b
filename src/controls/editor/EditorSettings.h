// What a caller gives to the note editor, and what it gets back.
#pragma once

#include "controls/editor/TextStore.h"

#include <QFont>

#include <optional>

inline constexpr int HundredthsPerInch = 100;
inline constexpr int DefaultTabWidth = 25;
/// The wrap width of a note whose lines break at the edge of the window.
inline constexpr int WrapAtWindow = 0x7FFF;

/// A note with its own tab spacing and right margin, both in hundredths of an inch.
struct EditorTextBlock {
    QString text;
    int tabWidth = DefaultTabWidth;
    int wrapWidth = WrapAtWindow;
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
