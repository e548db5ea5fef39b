// The text of a note and its display lines, which are current after every change.
#pragma once

#include "controls/editor/TextWrapper.h"
#include "engine/record/EntryRecord.h"

#include <vector>

inline constexpr int MaxNoteCharacters = EntryRecord::MaxTextLength;
inline constexpr int MaxNoteParagraphs = 8000;

/// The limit that cut a text short.
enum class TextLimit { None, Characters, Lines };

struct TextRange {
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
    bool IsEmpty() const { return start == end; }
    bool operator==(const TextRange&) const = default;
};

struct LineColumn {
    int line = 0;
    int column = 0;

    bool operator==(const LineColumn&) const = default;
};

/// Which column answers for a position: that of the character under it, or that of the nearer gap between characters.
enum class ColumnHit { Under, Nearest };

/// The last paragraph has a mark like any other. That final mark cannot be removed and is no part of Text().
class TextStore {
public:
    TextStore();

    const TextWrapper& Wrapper() const { return m_wrapper; }
    /// Wraps the whole text anew.
    void Reflow(TextWrapper wrapper);

    /// These keep as much of `text` as the limits allow. Replace expects normalised line breaks.
    [[nodiscard]] TextLimit LoadText(const QString& text, int maxChars = MaxNoteCharacters);
    [[nodiscard]] TextLimit Replace(TextRange range, QStringView text);

    QStringView Text() const { return QStringView(m_text).chopped(1); }
    QStringView Text(TextRange range) const { return QStringView(m_text).sliced(range.start, range.Length()); }
    int Length() const { return m_text.size() - 1; }
    /// At Length() stands the final paragraph mark.
    QChar At(int offset) const { return m_text[offset]; }

    int LineCount() const { return m_lines.size(); }
    int LineAt(int offset) const;
    /// With the paragraph mark, if the line has one.
    TextRange LineRange(int line) const;
    /// Without the paragraph mark.
    TextRange LineContent(int line) const;
    /// The last place of the caret in a line: before its paragraph mark, or else before its last character.
    int LineEnd(int line) const;
    qreal Indent(int line) const { return m_lines[line].indent; }

    int LineColumnToOffset(LineColumn place) const;
    LineColumn OffsetToLineColumn(int offset) const;
    qreal ColumnToX(LineColumn place) const;
    /// Right of the line's text, the answer is the length of LineContent.
    int XToColumn(qreal x, int line, ColumnHit hit) const;

private:
    void Splice(TextRange range, QStringView text);
    int FirstLineAffectedAt(int offset) const;
    void RewrapFrom(int firstLine, int unchangedLine);

    QString m_text;
    std::vector<LineStart> m_lines;
    TextWrapper m_wrapper;
    int m_maxChars = MaxNoteCharacters;
    int m_paragraphs = 1;
};
