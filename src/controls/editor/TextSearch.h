// Finding and replacing in a note.
#pragma once

#include "controls/editor/TextStore.h"

#include <optional>

class EditorDocument;

inline constexpr int MaxSearchLength = 60;

enum class SearchDirection { Down, Up, FromBeginning };

/// What an editor remembers from one Find or Replace to the next.
struct SearchOptions {
    QString searchText;
    SearchDirection direction = SearchDirection::Down;
    QString replaceFrom;
    QString replaceWith;
    bool caseSensitive = false;
    bool verify = true;
};

/// The nearest occurrence that lies within one display line. Upward, it may end one character after `offset`.
std::optional<TextRange> SearchText(const TextStore& store, const QString& text, int offset, SearchDirection direction,
                                    bool caseSensitive);

/// Selects the next occurrence, or tells the user that there is none. `again` skips the one at the caret.
bool FindNext(EditorDocument& document, const SearchOptions& options, bool again);

/// Replaces from the caret to the end of the text. `show` brings the window up to date before each question.
void ReplaceAll(EditorDocument& document, const SearchOptions& options, const std::function<void()>& show);
