// The note editor's keys, input methods and mouse.
#include "controls/editor/OXTextEditor.h"

#include "controls/editor/NoteText.h"

#include <QKeyEvent>
#include <QPointer>

// Each key can arrive twice: first as ShortcutOverride, which only asks whether the editor claims
// it, then as KeyPress. Both pass the same TakesKey test, but only the second acts.
bool OXTextEditor::event(QEvent* event)
{
    // The cast is valid only for these two types, so the test of the type has to come first.
    const bool isKey = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!isKey || !TakesKey(*static_cast<QKeyEvent*>(event)))
        return QAbstractScrollArea::event(event);

    // This keeps the key from the main window's shortcuts, and Tab from moving the focus.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        HandleKey(*static_cast<QKeyEvent*>(event));
    return true;
}

bool OXTextEditor::TakesKey(const QKeyEvent& event) const
{
    // Has to accept just what HandleKey can deal with. Its last branch types whatever is neither a
    // movement nor a command, and relies on this test for that text not being empty.
    return MovementForKey(event) || CommandForKey(event) || !TextForKey(event).isEmpty();
}

void OXTextEditor::HandleKey(const QKeyEvent& event)
{
    if (const std::optional<KeyMovement> key = MovementForKey(event)) {
        m_document.Caret().Move(key->movement, key->selecting);
        FollowCaret();
    } else if (const std::optional<EditorCommand> command = CommandForKey(event)) {
        Run(*command);
    } else {
        Type(TextForKey(event));
    }
}

// Typed keys and plain commits of an input method both end here, so one test of MayChange covers
// them.
void OXTextEditor::Type(const QString& text)
{
    if (!MayChange())
        return;
    m_document.Type(text);
    FollowCaret();
}

void OXTextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // The unfinished text is kept apart from the document until it is committed.
    m_preedit = RefusesChanges() ? QString() : event->preeditString();
    viewport()->update();
    if (event->replacementLength() > 0 && MayChange()) {
        // The start is relative to the caret: with the caret at 10, a start of -3 and a length of
        // 3 select 7 to 10. An empty commit string then just deletes that range.
        const int start = m_document.Caret().Offset() + event->replacementStart();
        SetSelection(start, start + event->replacementLength());
        m_document.Replace(m_document.Caret().Selection(), NormalizeLineBreaks(event->commitString()));
        FollowCaret();
    } else if (event->replacementLength() <= 0 && !event->commitString().isEmpty()) {
        Type(event->commitString());
    }
}

QVariant OXTextEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const EditorCaret& caret = m_document.Caret();
    const TextRange line = m_document.Store().LineContent(caret.Line());
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !RefusesChanges();
    case Qt::ImCursorRectangle:
        return CaretRect().translated(viewport()->pos());
    case Qt::ImFont:
        return m_font;
    case Qt::ImSurroundingText:
        // The input method sees just the caret's display line, and the cursor position below
        // counts from the start of that same line.
        return m_document.Store().Text(line).toString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return caret.Offset() - line.start;
    case Qt::ImCurrentSelection:
        return m_document.SelectedText();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

/// Above or below the view, the answer lies on the next line beyond it, so that going there scrolls by one line.
int OXTextEditor::HitTest(QPoint position, Selecting selecting) const
{
    const TextStore& store = m_document.Store();
    const EditorCaret& caret = m_document.Caret();
    // A position inside the view never answers with a row that is cut off at the bottom. With 10
    // visible lines of height 16 in a view of 165, y = 163 gives row 10, which is held to 9, while
    // y = 200 may reach row 10.
    const int lastRow = caret.VisibleLines() - (position.y() < viewport()->height() ? 1 : 0);
    // Negative positions need their own case, as division rounds towards zero: -5 / 16 would be
    // row 0.
    const int row = position.y() < 0 ? -1 : std::min(position.y() / m_rowHeight, lastRow);
    const int line = std::clamp(caret.TopLine() + row, 0, store.LineCount() - 1);

    const int column = store.XToColumn(position.x() - TextOrigin().x(), line, ColumnHit::Nearest);
    const int offset = store.LineColumnToOffset({line, column});
    // Past the last character of a wrapped line is the start of the next one: a selection may end there, a caret not.
    const bool mayPassEnd = selecting == Selecting::Yes && line < caret.LastVisibleLine();
    return mayPassEnd ? offset : std::min(offset, store.LineEnd(line));
}

void OXTextEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A slot connected to Clicked may delete the editor, and after that no member may be touched.
    const QPointer<OXTextEditor> alive(this);
    emit Clicked();
    if (!alive)
        return;

    const Selecting selecting = event->modifiers() & Qt::ShiftModifier ? Selecting::Yes : Selecting::No;
    m_document.Caret().GoTo(HitTest(event->pos(), selecting), selecting);
    // A set position means that a drag is in progress.
    m_dragPosition = event->pos();
    FollowCaret();
}

void OXTextEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragPosition || !(event->buttons() & Qt::LeftButton)) {
        EndDrag();
        return;
    }
    // Hit-tested as for a plain click, so that a slight tremble of the mouse after the press does
    // not begin a selection.
    const bool hasLeftClickedPlace = HitTest(event->pos(), Selecting::No) != m_document.Caret().Offset();
    m_dragPosition = event->pos();
    if (!viewport()->rect().contains(event->pos())) {
        // Starting an active timer again would put off its next firing with every move.
        if (!m_dragTimer.isActive())
            m_dragTimer.start();
        return;
    }
    m_dragTimer.stop();
    // Once something is selected, moving back to the clicked place has to shrink the selection as
    // well.
    if (hasLeftClickedPlace || m_document.Caret().HasSelection())
        DragSelect();
}

void OXTextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A quick drag may end outside before the timer has fired.
    if (m_dragTimer.isActive())
        DragSelect();
    EndDrag();
}

void OXTextEditor::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends this in place of the second press, so no drag position is set and the moves that
    // follow select nothing.
    m_document.Caret().DropSelection();
    Repaint();
}

void OXTextEditor::DragSelect()
{
    // Needs a drag position. Outside the view, HitTest answers with the line just beyond it, so
    // each call scrolls one line further.
    m_document.Caret().MoveTo(HitTest(*m_dragPosition, Selecting::Yes), Selecting::Yes);
    FollowCaret();
}

void OXTextEditor::EndDrag()
{
    // Both go together: an active timer implies a position, which DragSelect reads unchecked.
    m_dragPosition.reset();
    m_dragTimer.stop();
}

void OXTextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowCornerMenu();
    else if (!m_dragPosition)
        ShowContextMenu(event->globalPos());
}
