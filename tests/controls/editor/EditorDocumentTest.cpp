/*
 * Tests caret movement, editing and search on the document itself, with no widget. The helper
 * class turns a marked string into a document with a caret and selection, and turns the document
 * back into such a string, so each case reads as before and after. Search and replace work on the
 * same document and leave their match selected, which makes the caret the starting point of the
 * next search.
 */
#include "controls/editor/EditorDocument.h"

#include "controls/editor/TextSearch.h"
#include "support/DialogScript.h"
#include "support/TestEnvironment.h"

namespace {

/// A document with lines of 12 characters and a view of two lines. In its texts '|' is the caret and '^' the other
/// end of the selection.
class Note : public EditorDocument {
public:
    explicit Note(QString marked, int maxChars = MaxNoteCharacters)
    {
        // The anchor is found in a copy without the caret mark, and must be found before the next
        // line removes '^' for good. In "^a\n|b" this gives anchor 0 and caret 2, both offsets in
        // the plain text "a\nb".
        const int anchor = QString(marked).remove(u'|').indexOf(u'^');
        const int caret = marked.remove(u'^').indexOf(u'|');
        Reflow({.tabWidth = 4, .wrapWidth = 13});
        LoadText(marked.remove(u'|'), maxChars);
        Caret().SetVisibleLines(2);
        // The first move sets the fixed end of the selection and the second extends it to the
        // caret. Without a '^' both go to the same offset and nothing is selected.
        Caret().MoveTo(anchor < 0 ? caret : anchor);
        Caret().MoveTo(caret, Selecting::Yes);
    }

    QString Marked() const
    {
        const TextRange range = Caret().Selection();
        QString text = Store().Text().toString();
        if (range.IsEmpty())
            return text.insert(range.start, u'|');
        const bool caretFirst = Caret().Offset() == range.start;
        // The later mark goes in first, because inserting at the start would shift the end offset
        // by one.
        return text.insert(range.end, caretFirst ? u'^' : u'|').insert(range.start, caretFirst ? u'|' : u'^');
    }
};

} // namespace

// Repeated Home goes to the start of the line, then of the view, then of the text, and another
// movement in between starts the series again. Down keeps column 4 across the short line, and on
// the last line runs to the end of the text. A surrogate pair or a letter with its combining
// accent is a single step. End stops before the space at which a line wraps, but while selecting
// it takes in the line break.
TEST(EditorCaret, Moves)
{
    using enum Movement;
    const struct {
        QString before;
        std::vector<Movement> moves;
        QString after;
        Selecting selecting = Selecting::No;
    } cases[] = {
        {"ab|", {Right}, "ab|"},
        {"a\n|b", {Left, Left, Left}, "|a\nb"},
        {"|\U0001F600e\u0301x", {Right, Right}, "\U0001F600e\u0301|x"},
        {"abcd|e\na\nabcde", {Down, Down}, "abcde\na\nabcd|e"},
        {"|one  two\n\n three", {NextWord, NextWord}, "one  two\n\n |three"},
        {"one t|wo", {NextWord}, "one two|"},
        {"one two \n  |x", {PreviousWord}, "one |two \n  x"},
        {"abcdef|g", {PreviousTabStop}, "abc|defg"},
        {"a\nb\nc\nd|", {Home, Home}, "a\nb\n|c\nd"},
        {"a\nb\nc\nd|", {Home, Home, Home}, "|a\nb\nc\nd"},
        {"a\nb\nc\nd|", {Home, Right, Home}, "a\nb\nc\n|d"},
        {"|a\nb\nc", {End, End}, "a\nb|\nc"},
        {"|one two three", {End}, "one two| three"},
        {"|a\nb", {End}, "^a\n|b", Selecting::Yes},
        {"a|bc", {Down}, "a^bc|", Selecting::Yes},
        {"|a\nb\nc\nd\ne", {PageDown, ViewEnd}, "a\nb\nc\nd|\ne"},
        {"a\nb\nc\nd\n|e", {PageUp, ViewStart}, "a\n|b\nc\nd\ne"},
    };
    for (const auto& [before, moves, after, selecting] : cases) {
        Note note(before);
        for (const Movement movement : moves)
            note.Caret().Move(movement, selecting);
        EXPECT_EQ(note.Marked(), after);
    }
}

TEST(EditorDocument, Edits)
{
    const auto type = [](Note& note) { note.Type("XY"); };
    // A new document inserts, so one toggle switches it to overwriting. The overwrite case shows
    // that typing replaces b but then pushes the line break along instead of eating it.
    const auto overwrite = [](Note& note) {
        note.ToggleInsertMode();
        note.Type("XY");
    };
    const auto insertWord = [](Note& note) { note.InsertAsWord("9:00"); };
    // Typing over a selected whole line keeps its line break, while deleting that selection
    // removes it. DeleteLine clears from the caret to the line's end; from the start of a line it
    // removes the line itself, and on the last line it takes the break before it. InsertAsWord
    // adds a space on a side that touches text, so "a|b" becomes "a 9:00 |b", but none after a
    // line break or at the end.
    const struct {
        QString before;
        std::function<void(Note&)> edit;
        QString after;
    } cases[] = {
        {"^a\n|b", type, "XY|\nb"},
        {"^a\n|b", &Note::DeleteForward, "|b"},
        {"a|b\nc", overwrite, "aXY|\nc"},
        {"a\n|b", &Note::DeleteBackward, "a|b"},
        {"a\U0001F600|", &Note::DeleteBackward, "a|"},
        {"a|", &Note::DeleteForward, "a|"},
        {"a|bc\nd", &Note::DeleteLine, "a|\nd"},
        {"a\n|b\nc", &Note::DeleteLine, "a\n|c"},
        {"a\n|b", &Note::DeleteLine, "|a"},
        {"|only", &Note::DeleteLine, "|"},
        {"a o|ne   two", &Note::DeleteWord, "a |two"},
        {"a| b\nc", &Note::DeleteWord, "a |\nc"},
        {"a|\nb", &Note::DeleteWord, "a|\nb"},
        {"|1. \x7Fgo", &Note::DeleteWord, "|\x7Fgo"},
        {"a\x7F|", &Note::InsertIndentMark, "a\x7F|"},
        {"a|b", insertWord, "a 9:00 |b"},
        {"a\n|", insertWord, "a\n9:00|"},
    };
    for (const auto& [before, edit, after] : cases) {
        Note note(before);
        edit(note);
        EXPECT_EQ(note.Marked(), after);
        // An edit that changes nothing, such as deleting forward at the end, must not mark the
        // document as modified.
        EXPECT_EQ(note.IsModified(), before != after) << after.toStdString();
    }
}

TEST(TextSearch, FindsNextInBothDirections)
{
    Note note("Cat c|at CAT\ncat");
    SearchOptions options{.searchText = "cat"};
    // The caret ends at the start of the match, so the following call has to step past the
    // selected text or it would find it again.
    EXPECT_TRUE(FindNext(note, options, false));
    EXPECT_EQ(note.Marked(), "Cat cat |CAT^\ncat");
    EXPECT_TRUE(FindNext(note, options, true));
    EXPECT_EQ(note.Marked(), "Cat cat CAT\n|cat^");

    // Upwards and with case respected, CAT is passed over and the lower-case cat at offset 4 is
    // found. Above it there is just "Cat", so the last search fails with a message.
    options.direction = SearchDirection::Up;
    options.caseSensitive = true;
    EXPECT_TRUE(FindNext(note, options, true));
    EXPECT_EQ(note.Marked(), "Cat |cat^ CAT\ncat");

    DialogScript script;
    script.ExpectMessage("String not found");
    EXPECT_FALSE(FindNext(note, options, true));
}

TEST(TextSearch, ReplacesFromTheCaretAndNeverItsOwnOutput)
{
    Note note("a |a A");
    // The a before the caret stays. Each insertion contains the searched text, so the search must
    // go on behind it; otherwise the replacing would never end.
    ReplaceAll(note, {.replaceFrom = "a", .replaceWith = "aa", .verify = false}, {});
    EXPECT_EQ(note.Marked(), "a aa |aa^");
}

TEST(TextSearch, ReplacementStopsAtCancelAndAtTheLimit)
{
    DialogScript script;
    // The answers are used up in order: the first a is kept, the second becomes b, and Cancel
    // leaves the third selected and untouched.
    for (const Answer answer : {Answer::No, Answer::Yes, Answer::Cancel})
        script.ExpectMessage("Replace This String?", answer);
    Note asked("|a a a a");
    ReplaceAll(asked, {.replaceFrom = "a", .replaceWith = "b"}, [] {});
    EXPECT_EQ(asked.Marked(), "a b |a^ a");

    script.ExpectMessage("Max characters exceeded");
    // The first replacement brings the text from 5 to 7 characters. The second would make 9, so
    // just "xy" fits within the limit of 8, and replacing stops there.
    Note full("|a a a", 8);
    ReplaceAll(full, {.replaceFrom = "a", .replaceWith = "xyz", .verify = false}, {});
    EXPECT_EQ(full.Marked(), "xyz xy| a");
}
