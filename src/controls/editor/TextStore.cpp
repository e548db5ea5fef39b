/*
 * Keeps a note as one string together with the sorted starts of its display lines. Loading and
 * editing both pass through Replace, which trims the new text to the limits, and Splice, which
 * updates the string, the paragraph count and the line starts together. Only the lines around a
 * change are wrapped again. Columns are measured with the wrapper that broke the lines, so the two
 * agree; new widths have to come in through Reflow, which wraps everything.
 */
#include "controls/editor/TextStore.h"

#include "controls/editor/NoteText.h"

#include <algorithm>

namespace {

/// Shortens `text` to the room that is left, and says which limit made that necessary.
TextLimit CutToFit(QStringView& text, int characterRoom, int paragraphRoom)
{
    TextLimit limit = TextLimit::None;
    if (text.size() > characterRoom) {
        // Cuts at the start of a cluster, so that none is split.
        text.truncate(ClusterStart(text, characterRoom));
        limit = TextLimit::Characters;
    }
    for (int offset = 0; offset < text.size(); ++offset) {
        // With room for 2 marks, the third one and all after it are dropped. This limit is
        // reported even if the text was already cut for its length.
        if (text[offset] == ParagraphMark && --paragraphRoom < 0) {
            text.truncate(offset);
            return TextLimit::Lines;
        }
    }
    return limit;
}

} // namespace

// The lone mark forms one empty line at offset 0, so there is a line for every query from the
// start.
TextStore::TextStore()
    : m_text(ParagraphMark)
    , m_lines(1)
{
}

void TextStore::Reflow(TextWrapper wrapper)
{
    m_wrapper = std::move(wrapper);
    RewrapFrom(0, LineCount());
}

TextLimit TextStore::LoadText(const QString& text, int maxChars)
{
    // The limit stays in force for later calls of Replace.
    m_maxChars = maxChars;
    return Replace({0, Length()}, NormalizeLineBreaks(text));
}

TextLimit TextStore::Replace(TextRange range, QStringView text)
{
    // What is replaced makes room: with a limit of 100 and a length of 98, replacing 5 characters
    // leaves room for 7.
    const int characterRoom = m_maxChars - Length() + range.Length();
    const int paragraphRoom = MaxNoteParagraphs - m_paragraphs + Text(range).count(ParagraphMark);
    const TextLimit limit = CutToFit(text, characterRoom, paragraphRoom);
    Splice(range, text);
    return limit;
}

void TextStore::Splice(TextRange range, QStringView text)
{
    // Both lines have to be found while the text and the line starts still match.
    const int firstLine = FirstLineAffectedAt(range.start);
    const int unchangedLine = LineAt(range.end) + 1;
    const int growth = text.size() - range.Length();

    // Counts the marks of the old range, so it has to come before the text changes.
    m_paragraphs += text.count(ParagraphMark) - Text(range).count(ParagraphMark);
    m_text.replace(range.start, range.Length(), text.data(), text.size());
    for (int line = unchangedLine; line < LineCount(); ++line)
        m_lines[line].offset += growth;
    RewrapFrom(firstLine, unchangedLine);
}

int TextStore::FirstLineAffectedAt(int offset) const
{
    // The changed word may now fit on the line before the one in which it starts.
    while (offset > 0 && !SeparatesWords(At(offset - 1)))
        --offset;
    return std::max(LineAt(offset) - 1, 0);
}

/// Stops as soon as a line starts just as one of the lines from `unchangedLine` on did: the rest is then as before.
void TextStore::RewrapFrom(int firstLine, int unchangedLine)
{
    std::vector<LineStart> wrapped;
    auto kept = m_lines.begin() + unchangedLine;
    for (LineStart line = m_lines[firstLine];;) {
        line = m_wrapper.WrapLine(m_text, line);
        while (kept != m_lines.end() && kept->offset < line.offset)
            ++kept;
        // The indent has to match too: a line at the same offset with another hanging indent may
        // break elsewhere. At the end of the text, `kept` has passed all old lines, and they are
        // erased.
        if (line.offset == m_text.size() || (kept != m_lines.end() && *kept == line))
            break;
        wrapped.push_back(line);
    }
    const auto gap = m_lines.erase(m_lines.begin() + firstLine + 1, kept);
    m_lines.insert(gap, wrapped.begin(), wrapped.end());
}

int TextStore::LineAt(int offset) const
{
    // Skipping the first line makes the answer at least 0, even for offset -1. An offset at which
    // a line starts belongs to that line.
    const auto after = std::partition_point(m_lines.begin() + 1, m_lines.end(),
                                            [offset](const LineStart& line) { return line.offset <= offset; });
    return after - m_lines.begin() - 1;
}

TextRange TextStore::LineRange(int line) const
{
    const int end = line + 1 < LineCount() ? m_lines[line + 1].offset : m_text.size();
    return {m_lines[line].offset, end};
}

TextRange TextStore::LineContent(int line) const
{
    TextRange range = LineRange(line);
    if (At(range.end - 1) == ParagraphMark)
        --range.end;
    return range;
}

int TextStore::LineEnd(int line) const
{
    const TextRange range = LineRange(line);
    return range.start + PreviousCluster(Text(range), range.Length());
}

int TextStore::LineColumnToOffset(LineColumn place) const
{
    const TextRange range = LineRange(std::clamp(place.line, 0, LineCount() - 1));
    // A column past the end gives the start of the next line, but on the last line the offset
    // before the final mark.
    return std::min(range.start + std::clamp(place.column, 0, range.Length()), Length());
}

LineColumn TextStore::OffsetToLineColumn(int offset) const
{
    offset = std::clamp(offset, 0, Length());
    const int line = LineAt(offset);
    return {line, offset - m_lines[line].offset};
}

qreal TextStore::ColumnToX(LineColumn place) const
{
    const QStringView text = Text(LineContent(place.line)).left(place.column);
    qreal x = Indent(place.line);
    for (int column = 0; column < text.size();) {
        const int next = NextCluster(text, column);
        // Widths are added up from the indent, because the width of a tab depends on where it
        // starts.
        x = m_wrapper.Advance(x, text.sliced(column, next - column));
        column = next;
    }
    return x;
}

int TextStore::XToColumn(qreal x, int line, ColumnHit hit) const
{
    const QStringView text = Text(LineContent(line));
    qreal left = Indent(line);
    int column = 0;
    while (column < text.size()) {
        const int next = NextCluster(text, column);
        const qreal right = m_wrapper.Advance(left, text.sliced(column, next - column));
        // For a cluster from 10 to 18, Nearest puts x = 13 before it and x = 15 after it, while
        // Under answers with its own column for both.
        if ((hit == ColumnHit::Under ? right : (left + right) / 2) > x)
            break;
        left = right;
        column = next;
    }
    return column;
}
