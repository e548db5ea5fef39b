/*
 * Keeps the caret, the selection's anchor and the top visible line as numbers over a text that it
 * only reads. The selection lies between anchor and caret, in either order, and is empty where
 * they meet. Moves set the caret through Place, and the public ones then scroll it into view.
 * Vertical moves aim at m_desiredX, which they leave as it is and the other moves renew.
 */
#include "controls/editor/EditorCaret.h"

#include "controls/editor/NoteText.h"
#include "controls/editor/Words.h"

#include <algorithm>
#include <array>

namespace {
constexpr int CycleLength = 3;
}

EditorCaret::EditorCaret(const TextStore& store)
    : m_store(store)
{
}

qreal EditorCaret::X() const
{
    return m_store.ColumnToX(m_store.OffsetToLineColumn(m_offset));
}

TextRange EditorCaret::Selection() const
{
    return {std::min(m_anchor, m_offset), std::max(m_anchor, m_offset)};
}

void EditorCaret::Move(Movement movement, Selecting selecting)
{
    // A caret scrolled out of view first comes to the top visible line, and the move starts there.
    // Without a selection the anchor comes along even when selecting, so that the text in between
    // is not selected. The two excepted moves do not depend on where the caret is.
    if (!IsVisible(Line()) && movement != Movement::TextStart && movement != Movement::TextEnd)
        Place(m_store.LineRange(m_topLine).start, HasSelection() ? selecting : Selecting::No);
    if (movement != m_cycleKey)
        RestartCycle();

    if (movement == Movement::Up || movement == Movement::Down) {
        MoveByLines(movement == Movement::Up ? -1 : 1, selecting);
    } else if (movement == Movement::PageUp || movement == Movement::PageDown) {
        MoveByPage(movement == Movement::PageUp ? -1 : 1, selecting);
    } else {
        Place(Destination(movement, selecting), selecting);
        m_desiredX = X();
    }
    ScrollCaretIntoView();
}

void EditorCaret::MoveTo(int offset, Selecting selecting)
{
    RestartCycle();
    Place(offset, selecting);
    m_desiredX = X();
    ScrollCaretIntoView();
}

void EditorCaret::GoTo(int offset, Selecting selecting)
{
    if (const int line = m_store.LineAt(offset); !IsVisible(line))
        SetTopLine(line - m_visibleLines / 2);
    MoveTo(offset, selecting);
}

void EditorCaret::Select(TextRange range)
{
    // Sets the anchor at the end, from which GoTo then selects back to the start.
    Place(range.end, Selecting::No);
    GoTo(range.start, Selecting::Yes);
}

int EditorCaret::LastVisibleLine() const
{
    return std::min(m_topLine + m_visibleLines, m_store.LineCount()) - 1;
}

int EditorCaret::MaxTopLine() const
{
    // A text longer than the view scrolls until its last line is at the top; one that fits does
    // not scroll.
    return m_store.LineCount() > m_visibleLines ? m_store.LineCount() - 1 : 0;
}

void EditorCaret::SetTopLine(int line)
{
    m_topLine = std::clamp(line, 0, MaxTopLine());
}

void EditorCaret::SetVisibleLines(int count)
{
    // At least one line, as the clamp in ScrollCaretIntoView needs its lower bound not to exceed
    // the upper.
    m_visibleLines = std::max(count, 1);
    SetTopLine(m_topLine);
}

void EditorCaret::ScrollCaretIntoView()
{
    SetTopLine(std::clamp(m_topLine, Line() - m_visibleLines + 1, Line()));
}

void EditorCaret::Place(int offset, Selecting selecting)
{
    const TextRange line = m_store.LineRange(m_store.LineAt(offset));
    // Goes back to the start of a cluster, so that the caret never stands between a letter and its
    // combining accent.
    m_offset = std::min(line.start + ClusterStart(m_store.Text(line), offset - line.start), m_store.Length());
    if (selecting == Selecting::No)
        DropSelection();
}

// On the first or last line the caret has nowhere to go and stays, though the selection is dropped
// unless it is being extended. Down while selecting on the last line extends to the end of the
// text.
void EditorCaret::MoveByLines(int count, Selecting selecting)
{
    const int line = std::clamp(Line() + count, 0, m_store.LineCount() - 1);
    if (line != Line())
        Place(OffsetUnder(m_desiredX, line), selecting);
    else if (count > 0 && selecting == Selecting::Yes)
        Place(m_store.Length(), selecting);
    else
        Place(m_offset, selecting);
}

void EditorCaret::MoveByPage(int direction, Selecting selecting)
{
    const bool atEdge = IsVisible(direction < 0 ? 0 : m_store.LineCount() - 1);
    if (atEdge) {
        Place(m_offset, selecting);
        return;
    }
    const int row = Line() - m_topLine;
    MoveByLines(direction * m_visibleLines, selecting);
    SetTopLine(Line() - row);
}

// Gives 0, 1, 2 and then 0 again, as long as Move sees the same key.
int EditorCaret::StepCycle(Movement key)
{
    m_cycleKey = key;
    return m_cycleStep++ % CycleLength;
}

int EditorCaret::Destination(Movement movement, Selecting selecting)
{
    switch (movement) {
    case Movement::Left:
        return PreviousCluster(m_store.Text(), m_offset);
    case Movement::Right:
        return NextCluster(m_store.Text(), m_offset);
    case Movement::PreviousWord:
        return PreviousWordStart(m_store, m_offset);
    case Movement::NextWord:
        return NextWordStart(m_store, m_offset);
    case Movement::PreviousTabStop:
        return OffsetUnder(m_store.Wrapper().NextTabStop(X()) - 1 - m_store.Wrapper().tabWidth, Line());
    case Movement::Home:
        return m_store.LineRange(std::array{Line(), m_topLine, 0}[StepCycle(movement)]).start;
    case Movement::End:
        return EndOfLine(std::array{Line(), LastVisibleLine(), m_store.LineCount() - 1}[StepCycle(movement)],
                         selecting);
    case Movement::ViewStart:
        return m_store.LineRange(m_topLine).start;
    case Movement::ViewEnd:
        return EndOfLine(LastVisibleLine(), selecting);
    case Movement::TextStart:
        return 0;
    case Movement::TextEnd:
        return m_store.Length();
    default:
        return m_offset;
    }
}

int EditorCaret::EndOfLine(int line, Selecting selecting) const
{
    return selecting == Selecting::Yes ? m_store.LineRange(line).end : m_store.LineEnd(line);
}

int EditorCaret::OffsetUnder(qreal x, int line) const
{
    const int offset = m_store.LineColumnToOffset({line, m_store.XToColumn(x, line, ColumnHit::Under)});
    // A point to the right of the text gives the line's end, so that the caret stays on this line.
    return std::min(offset, m_store.LineEnd(line));
}
