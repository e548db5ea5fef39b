/*
 * Checks how notes are wrapped, edited and held to their limits, and how merge codes are written
 * and expanded. Columns and Drawn let the wrapping cases be written as plain strings. The random
 * edit test compares the line starts and indents of a store edited step by step with those of a
 * copy that is wrapped afresh.
 */
#include "controls/editor/TextStore.h"

#include "controls/editor/MergeCodes.h"
#include "controls/editor/NoteText.h"
#include "controls/editor/WrappedNote.h"
#include "support/TestEnvironment.h"

#include <random>

namespace {

/// Every character is one unit wide, so a line holds at most `columns` of them.
TextWrapper Columns(int columns)
{
    return {.tabWidth = 4, .wrapWidth = qreal(columns + 1)};
}

/// The lines as they would be drawn, separated by bars.
QString Drawn(const QString& note, int columns)
{
    QStringList rows;
    for (const EditorLineInfo& line : PrepareForPrinting(note, Columns(columns))) {
        QString row;
        // With units of one character, run.x is a column, so padding up to it shows tabs and
        // indents as spaces: after an a and one tab, b has x 4.
        for (const TextRun& run : line.runs)
            row = row.leftJustified(int(run.x)) + run.text;
        rows.append(row);
    }
    return rows.join(u'|');
}

std::vector<LineStart> LineStarts(const TextStore& store)
{
    std::vector<LineStart> starts;
    for (int line = 0; line < store.LineCount(); ++line)
        starts.push_back({store.LineRange(line).start, store.Indent(line)});
    return starts;
}

} // namespace

TEST(TextWrapper, BreaksLines)
{
    const struct {
        QString note;
        int columns;
        QString drawn;
    } cases[] = {
        {"", 8, ""},
        {"one two three", 8, "one two |three"},
        {"one\r\ntwo\rthree\n", 20, "one|two three|"},
        {"abcdefghij", 4, "abcd|efgh|ij"},
        {"ab\nc", -1, "a|b|c"},
        {"a\tb\t\tc", 20, "a   b       c"},
        {"1. \x7Fone two three four\nnext one here", 11, "1. one two |   three |   four|next one |here"},
        {"ae\u0301\U0001F600b", 1, "a|e\u0301|\U0001F600|b"},
    };
    for (const auto& [note, columns, drawn] : cases)
        EXPECT_EQ(Drawn(note, columns), drawn);
}

TEST(TextStore, EditsLeaveTheLinesThatAFullWrapGives)
{
    const QStringList pieces{"a", "word", " ", " ", "\n", "\t", IndentMark, "longerthananyline", "x y z ", ""};
    std::mt19937 random(1);
    TextStore store;
    store.Reflow(Columns(12));
    for (int edit = 0; edit < 3000; ++edit) {
        const int start = random() % (store.Length() + 1);
        // Up to 300 characters an edit removes one at most, beyond that up to 11, so the text
        // grows at first and then hovers around that length.
        const int end = std::min<int>(start + random() % (store.Length() > 300 ? 12 : 2), store.Length());
        ASSERT_EQ(store.Replace({start, end}, pieces[random() % pieces.size()]), TextLimit::None);

        TextStore fresh = store;
        fresh.Reflow(Columns(12));
        ASSERT_EQ(LineStarts(store), LineStarts(fresh)) << "after edit " << edit;
    }
}

TEST(TextStore, KeepsWhatFitsTheLimits)
{
    TextStore store;
    EXPECT_EQ(store.LoadText(QString("a\n").repeated(MaxNoteParagraphs) + "z"), TextLimit::Lines);
    EXPECT_EQ(store.LineCount(), MaxNoteParagraphs);
    EXPECT_EQ(store.Replace({1, 2}, u"\n"), TextLimit::None);

    EXPECT_EQ(store.LoadText("abcde", 5), TextLimit::None);
    // Taking out "bc" leaves room for two UTF-16 units, but the new text has three. The x fits,
    // and the emoji is dropped whole rather than cut between its surrogates.
    EXPECT_EQ(store.Replace({1, 3}, u"x\U0001F600"), TextLimit::Characters);
    EXPECT_EQ(store.Text().toString(), "axde");
}

TEST(MergeCodes, AreLaidOutLikeAnAddress)
{
    using enum MergeField;
    const std::pair<std::set<MergeField>, QString> cases[] = {
        {{}, ""},
        {{MrMs, FirstName, Nickname, LastName, Address2, City, State, ZipCode},
         "[Mr/Ms] [First Name] \"[Nickname]\" [Last Name]\n[Address2]\n[City], [State]  [Zip Code]"},
        {{MrMs, Nickname, State}, "[Mr/Ms] [Nickname]\n[State]"},
        {{City, ZipCode}, "[City]  [Zip Code]"},
    };
    for (const auto& [fields, block] : cases)
        EXPECT_EQ(WriteMergeCodes(fields), block);
}

TEST(MergeCodes, AreReadInAnyCaseAndOnlyOnce)
{
    // The value for the city looks like a code itself, which shows that inserted text is not
    // expanded again.
    const auto value = [](MergeField field) { return field == MergeField::City ? "[State]" : "12345"; };
    EXPECT_EQ(ExpandMergeCodes(u"[[city]] [ZIP CODE] [City hall] [Zip", value), "[[State]] 12345 [City hall] [Zip");
}
