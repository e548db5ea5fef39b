#include "controls/editor/Words.h"

#include "controls/editor/NoteText.h"

#include <algorithm>
#include <optional>

namespace {

bool StartsWord(const TextStore& store, int offset)
{
    if (SeparatesWords(store.At(offset)))
        return false;
    return store.OffsetToLineColumn(offset).column == 0 || SeparatesWords(store.At(offset - 1));
}

bool IsWordCharacter(QChar character)
{
    return !character.isSpace() && character != IndentMark;
}

/// A character of the word at `offset`, or else of the next word, or else of the previous one.
std::optional<int> NearestWord(const TextStore& store, int offset)
{
    for (int next = offset; next < store.Length(); ++next) {
        if (IsWordCharacter(store.At(next)))
            return next;
    }
    for (int previous = offset - 1; previous >= 0; --previous) {
        if (IsWordCharacter(store.At(previous)))
            return previous;
    }
    return std::nullopt;
}

} // namespace

int NextWordStart(const TextStore& store, int offset)
{
    for (int next = offset + 1; next < store.Length(); ++next) {
        if (StartsWord(store, next))
            return next;
    }
    // There is no further word: go to the end of this one if it ends the text, or else no further than the last line.
    const int lastLineStart = store.LineRange(store.LineCount() - 1).start;
    if (offset < lastLineStart)
        return lastLineStart;
    const QStringView rest = store.Text().sliced(offset);
    return std::any_of(rest.begin(), rest.end(), IsBlank) ? offset : store.Length();
}

int PreviousWordStart(const TextStore& store, int offset)
{
    for (int previous = offset - 1; previous > 0; --previous) {
        if (StartsWord(store, previous))
            return previous;
    }
    return 0;
}

TextRange WordToDelete(const TextStore& store, int offset)
{
    const std::optional<int> inWord = NearestWord(store, offset);
    if (store.At(offset) == ParagraphMark || !inWord)
        return {offset, offset};

    TextRange word{*inWord, *inWord};
    while (word.start > 0 && IsWordCharacter(store.At(word.start - 1)))
        --word.start;
    while (IsWordCharacter(store.At(word.end)))
        ++word.end;
    while (IsBlank(store.At(word.end)) || store.At(word.end) == IndentMark)
        ++word.end;
    // A mark at the very end indents the text that follows, so it stays with that text.
    if (store.At(word.end - 1) == IndentMark)
        --word.end;
    return word;
}
