// The note editor's caret, selection and visible lines, and every way in which they move.
#pragma once

#include "controls/editor/TextStore.h"

enum class Movement {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    PreviousWord,
    NextWord,
    PreviousTabStop,
    /// Repeated, these go on from the line to the view and then to the whole text.
    Home,
    End,
    ViewStart,
    ViewEnd,
    TextStart,
    TextEnd,
};

enum class Selecting { No, Yes };

class EditorCaret {
public:
    explicit EditorCaret(const TextStore& store);

    int Offset() const { return m_offset; }
    int Line() const { return m_store.LineAt(m_offset); }
    qreal X() const;
    TextRange Selection() const;
    bool HasSelection() const { return m_anchor != m_offset; }

    /// These scroll just far enough to keep the caret in view.
    void Move(Movement movement, Selecting selecting = Selecting::No);
    void MoveTo(int offset, Selecting selecting = Selecting::No);
    /// As MoveTo, but a line that is out of view comes to the middle.
    void GoTo(int offset, Selecting selecting = Selecting::No);
    /// Leaves the caret at the start of the range.
    void Select(TextRange range);
    void DropSelection() { m_anchor = m_offset; }
    /// Makes the next Home or End the first of its cycle.
    void RestartCycle() { m_cycleStep = 0; }

    int TopLine() const { return m_topLine; }
    int VisibleLines() const { return m_visibleLines; }
    int LastVisibleLine() const;
    int MaxTopLine() const;
    bool IsVisible(int line) const { return line >= m_topLine && line < m_topLine + m_visibleLines; }
    void SetTopLine(int line);
    void SetVisibleLines(int count);
    void ScrollCaretIntoView();

private:
    void Place(int offset, Selecting selecting);
    void MoveByLines(int count, Selecting selecting);
    void MoveByPage(int direction, Selecting selecting);
    int StepCycle(Movement key);
    int Destination(Movement movement, Selecting selecting);
    int EndOfLine(int line, Selecting selecting) const;
    int OffsetUnder(qreal x, int line) const;

    const TextStore& m_store;
    int m_offset = 0;
    int m_anchor = 0;
    /// Where vertical moves aim, so that a short line on the way does not shift the caret for good.
    qreal m_desiredX = 0;
    int m_topLine = 0;
    int m_visibleLines = 1;
    Movement m_cycleKey = Movement::Home;
    int m_cycleStep = 0;
};
