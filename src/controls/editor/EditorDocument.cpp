/*
 * Edits a note in the store and keeps the caret in step with it. Typing, inserting and deleting
 * all end in Replace, which changes the store, records the modification and puts the caret after
 * the new text; LoadText and Reflow call the store directly. Offsets outlast a new wrap and line
 * numbers do not, so a position has to be saved in the form that survives the change at hand.
 */
#include "controls/editor/EditorDocument.h"

#include "controls/editor/NoteText.h"
#include "controls/editor/Words.h"
#include "os/Messages.h"

namespace {

// Binds typing alone: pasted text reaches Replace without this check.
constexpr int MaxTypedLineLength = 2499;

/// Tells the user of a limit that was reached, and returns whether there was none.
bool WithinLimits(TextLimit limit)
{
    if (limit == TextLimit::None)
        return true;
    ShowInformation(limit == TextLimit::Lines ? "Max lines exceeded" : "Max characters exceeded", text::ProductName);
    return false;
}

bool IsTypable(QChar character)
{
    return character == TabCharacter || character == ParagraphMark || character.category() != QChar::Other_Control;
}

} // namespace

bool EditorDocument::LoadText(const QString& text, int maxChars)
{
    // Read before the load, because the caret's offset counts in the old text.
    const LineColumn place = m_store.OffsetToLineColumn(m_caret.Offset());
    const TextLimit limit = m_store.LoadText(text, maxChars);
    const int line = std::min(place.line, m_store.LineCount() - 1);
    m_caret.MoveTo(std::min(m_store.LineColumnToOffset(place), m_store.LineEnd(line)));
    m_modified = false;
    m_insertMode = true;
    return WithinLimits(limit);
}

void EditorDocument::Reflow(TextWrapper wrapper)
{
    const bool caretWasVisible = m_caret.IsVisible(m_caret.Line());
    // Wrapping renumbers the lines but moves no character, so the top line is remembered by its
    // first offset and looked up again afterwards.
    const int firstShown = m_store.LineRange(m_caret.TopLine()).start;
    m_store.Reflow(std::move(wrapper));
    m_caret.SetTopLine(m_store.LineAt(firstShown));
    // Brings the caret back into view only if it was there before, so a user who had scrolled away
    // is not pulled back. Selecting::Yes keeps the selection during this move to the same offset.
    if (caretWasVisible)
        m_caret.MoveTo(m_caret.Offset(), Selecting::Yes);
}

QString EditorDocument::SelectedText() const
{
    return m_store.Text(m_caret.Selection()).toString();
}

bool EditorDocument::Replace(TextRange range, const QString& text)
{
    const int lengthWithoutRange = m_store.Length() - range.Length();
    const TextLimit limit = m_store.Replace(range, text);
    // Measured from the store, since a limit may have cut the text. With 10 characters and a range
    // of 4, 6 remain; a length of 9 afterwards means 3 went in, however long `text` was.
    const int inserted = m_store.Length() - lengthWithoutRange;
    m_modified = m_modified || inserted > 0 || !range.IsEmpty();
    m_caret.MoveTo(range.start + inserted);
    return WithinLimits(limit);
}

bool EditorDocument::InsertText(const QString& text)
{
    return text.isEmpty() || Replace(m_caret.Selection(), NormalizeLineBreaks(text));
}

void EditorDocument::Type(const QString& text)
{
    // Goes by whole clusters, so that a letter and its combining marks are typed as one. Control
    // characters are skipped, and the first cluster that meets a limit ends the typing, which also
    // keeps the message from appearing again for each one left.
    for (int offset = 0; offset < text.size();) {
        const int next = NextCluster(text, offset);
        if (IsTypable(text[offset]) && !TypeChar(text.sliced(offset, next - offset)))
            return;
        offset = next;
    }
}

bool EditorDocument::TypeChar(const QString& cluster)
{
    const TextRange range = RangeTypedOver(cluster.front());
    // A line of 2499 still takes one more cluster, a line of 2500 none. Typing over something is
    // exempt, because it replaces text instead of only adding to it.
    if (range.IsEmpty() && m_store.LineRange(m_caret.Line()).Length() > MaxTypedLineLength)
        return WithinLimits(TextLimit::Characters);
    return Replace(range, cluster);
}

TextRange EditorDocument::RangeTypedOver(QChar typed) const
{
    TextRange range = m_caret.Selection();
    // A selection goes first, in either mode. If it holds nothing but a paragraph mark, the range
    // becomes empty and the typed text lands before the mark.
    if (!range.IsEmpty()) {
        // Typing over whole lines must not pull the next paragraph up.
        if (m_store.At(range.end - 1) == ParagraphMark)
            --range.end;
        return range;
    }
    // Paragraph marks, tabs and combining marks are inserted even in overwrite mode. At the end of
    // a paragraph there is nothing to type over, so the text grows there.
    const bool overwrites = !m_insertMode && typed != ParagraphMark && typed != TabCharacter && !typed.isMark();
    if (overwrites && m_store.At(range.start) != ParagraphMark)
        range.end = NextCluster(m_store.Text(), range.start);
    return range;
}

void EditorDocument::InsertAsWord(const QString& text)
{
    const TextRange range = m_caret.Selection();
    QString word = text;
    // The column is tested first, so the character before the range is not read at offset 0.
    // Inserting "Monday" between the letters of "ab" gives "a Monday b".
    if (m_store.OffsetToLineColumn(range.start).column > 0 && !SeparatesWords(m_store.At(range.start - 1)))
        word.prepend(u' ');
    if (!SeparatesWords(m_store.At(range.end)))
        word.append(u' ');
    InsertText(word);
}

void EditorDocument::InsertIndentMark()
{
    m_caret.DropSelection();
    const int offset = m_caret.Offset();
    // Looks on both sides of the caret, so that repeating the command there does not put two marks
    // next to each other.
    const bool hasMark = m_store.At(offset) == IndentMark || (offset > 0 && m_store.At(offset - 1) == IndentMark);
    if (!hasMark && m_store.Length() > 0)
        InsertText(IndentMark);
}

void EditorDocument::DeleteBackward()
{
    const int offset = m_caret.Offset();
    Remove(m_caret.HasSelection() ? m_caret.Selection() : TextRange{PreviousCluster(m_store.Text(), offset), offset});
}

void EditorDocument::DeleteForward()
{
    const int offset = m_caret.Offset();
    Remove(m_caret.HasSelection() ? m_caret.Selection() : TextRange{offset, NextCluster(m_store.Text(), offset)});
}

void EditorDocument::DeleteSelection()
{
    Remove(m_caret.Selection());
}

void EditorDocument::DeleteLine()
{
    const int line = m_caret.Line();
    TextRange range = m_store.LineRange(line);
    // Past the start of the line, only the rest of it goes and its paragraph mark stays. At the
    // start, the whole line goes, together with its mark. A selection plays no part in either
    // case.
    if (m_caret.Offset() > range.start) {
        Remove({m_caret.Offset(), m_store.LineContent(line).end});
        return;
    }
    if (range.end > m_store.Length()) {
        // The final mark has to stay, so the last line takes the mark before it instead.
        range.end = m_store.Length();
        // For "ab", a mark and "cd", the range 3 to 6 becomes 2 to 5, which leaves "ab" without an
        // empty line after it. A last line that merely wrapped has no mark before it and keeps its
        // start.
        if (range.start > 0 && m_store.At(range.start - 1) == ParagraphMark)
            --range.start;
    }
    Remove(range);
    m_caret.MoveTo(m_store.LineColumnToOffset({line, 0}));
}

void EditorDocument::DeleteWord()
{
    Remove(WordToDelete(m_store, m_caret.Offset()));
}

void EditorDocument::Remove(TextRange range)
{
    Replace(range, {});
}
