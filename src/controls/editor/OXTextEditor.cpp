/*
 * Ties the document to the screen: it lays the text out for the font and width, keeps scroll bars
 * and caret in step, and paints. User actions end in FollowCaret, which scrolls sideways if needed
 * and then calls Repaint to refresh bars, caret, menus and status bar. Layout runs when settings
 * arrive and when the widget is shown or resized, since line numbers depend on the width. With the
 * focus the editor also enters the main frame, where its menu items and status fields stand until
 * it leaves; one editor at a time holds that place.
 */
#include "controls/editor/OXTextEditor.h"

#include "controls/editor/EditorMenus.h"
#include "controls/editor/NotePainter.h"
#include "controls/editor/OXEditorMenuButton.h"
#include "controls/editor/WrappedNote.h"
#include "shell/Shell.h"
#include "ui/OXSmartButton.h"
#include "ui/OXStatusBar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QtMath>

#include <limits>

namespace {

constexpr int TextMargin = 3;
constexpr int CaretWidth = 2;
constexpr int MinimumWrapCharacters = 20;
constexpr int CornerIconInset = 2;
constexpr int DragScrollMilliseconds = 50;
/// The share of the view that stays beyond the caret after scrolling sideways to it.
constexpr qreal LookAhead = 0.2;

QAbstractButton* AddCornerButton(QAbstractScrollArea& area, OXSmartButton* button)
{
    const int side = area.verticalScrollBar()->sizeHint().width();
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(side, side);
    button->setIconSize({side - CornerIconInset, side - CornerIconInset});
    // A button that took the focus on a click would take it from the text, and the editor would
    // leave the frame.
    button->setFocusPolicy(Qt::NoFocus);
    area.addScrollBarWidget(button, Qt::AlignBottom);
    return button;
}

OXStatusBar* FrameStatusBar()
{
    // MainWindow is asked for only while a shell exists; without one there is simply no status bar
    // to update.
    QWidget* frame = Shell::Exists() ? MainWindow() : nullptr;
    return frame ? frame->findChild<OXStatusBar*>() : nullptr;
}

/// The editor whose items stand in the frame's menus, if any: only one can, and only it may take them away.
QPointer<OXTextEditor> editorInFrame;

bool IsMenu(const QWidget* widget)
{
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

} // namespace

OXTextEditor::OXTextEditor(QWidget* parent, MenuButton menuButton)
    : QAbstractScrollArea(parent)
    , m_menus(new EditorMenus(*this))
{
    setObjectName("noteEditor");
    setAccessibleName("Note text");
    SetHelpContext(this, help::NoteEditor);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);

    auto* growButton = new OXSmartButton("editor/grow", InfoOf(EditorCommand::GrowShrink).statusHelp);
    growButton->setObjectName("editorGrowButton");
    SetHelpContext(growButton, help::GrowShrinkText);
    m_growButton = AddCornerButton(*this, growButton);
    m_growButton->hide();
    connect(m_growButton, &QAbstractButton::clicked, this, &OXTextEditor::GrowShrinkPressed);
    if (menuButton == MenuButton::With)
        m_menuButton = AddCornerButton(*this, new OXEditorMenuButton(*this));

    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        // Only the caret's rectangle is repainted for a blink, not the text.
        m_caretLit = !m_caretLit;
        viewport()->update(CaretRect());
    });
    m_dragTimer.setInterval(DragScrollMilliseconds);
    connect(&m_dragTimer, &QTimer::timeout, this, &OXTextEditor::DragSelect);

    SetUpFont(font());
    // An explicit hide keeps Qt from showing the editor along with its parent before there is a
    // text.
    hide();
    connect(qApp, &QApplication::focusChanged, this, &OXTextEditor::FollowFocus);
}

OXTextEditor::~OXTextEditor()
{
    // This also clears editorInFrame and takes the items out of the frame's menus while the editor
    // can still do so.
    LeaveFrame();
}

// The order matters: font and layout come before the text, so that it is wrapped to the new
// widths, and the position comes after it, because offset and top line refer to the new text.
// Settings without a note keep the present text, and the result then still tells whether that one
// was cut.
bool OXTextEditor::ApplySettings(const EditorSettings& settings)
{
    m_readOnly = settings.readOnly;
    // TellParent also reads whether this button is hidden, to decide who gets the grow command.
    m_growButton->setVisible(settings.showGrowButton);
    setFocusPolicy(settings.focusOnClick ? Qt::StrongFocus : Qt::TabFocus);
    SetUpFont(settings.font);
    if (settings.note)
        m_layout = settings.note->layout;
    Layout();

    if (settings.note)
        m_textWasCut = !m_document.LoadText(settings.note->text, settings.maxChars);
    if (settings.position) {
        m_document.Caret().MoveTo(settings.position->caretOffset);
        m_document.Caret().SetTopLine(settings.position->topLine);
        // While the editor is hidden its width is not final, so the line is kept for showEvent to
        // apply again.
        if (!isVisible())
            m_topLineWhenShown = settings.position->topLine;
    }
    // True only for the first text since construction or ReleaseText. Later texts neither show the
    // editor nor take the focus.
    if (settings.note && !std::exchange(m_loaded, true)) {
        show();
        setFocus();
    }
    FollowCaret();
    return !m_textWasCut;
}

void OXTextEditor::ReleaseText()
{
    m_document.LoadText({});
    // The next text counts as a first one again and shows the editor.
    m_loaded = false;
    m_textWasCut = false;
    hide();
    LeaveFrame();
    Repaint();
}

Answer OXTextEditor::SaveModifiedText(EditorTextBlock& block, std::optional<MessageButtons> ask)
{
    // A text that was cut is never handed out for saving, even if marked as modified, because it
    // would replace the whole one by its beginning.
    if (!IsModified() || m_textWasCut)
        return Answer::No;
    if (ask) {
        const Answer answer =
            ShowMessage({"Do You Wish to Save the Modifications?", "Entry Modified", MessageKind::Question, *ask});
        // Any other answer leaves the block untouched and the text marked as modified.
        if (answer != Answer::Yes)
            return answer;
    }
    block = {Text(), StoredLayout()};
    SetModified(false);
    return Answer::Yes;
}

EditorPosition OXTextEditor::GetCursorPos() const
{
    // A top line still waiting for the editor to be shown is returned as it was given, so that
    // reading the position of a hidden editor does not lose it.
    return {m_topLineWhenShown.value_or(m_document.Caret().TopLine()), m_document.Caret().Offset()};
}

void OXTextEditor::SetModified(bool modified)
{
    m_document.SetModified(modified);
    Repaint();
}

bool OXTextEditor::InsertText(const QString& text)
{
    // MayChange comes first: it shows the warning, and a refusal leaves the document untouched.
    const bool inserted = MayChange() && m_document.InsertText(text);
    FollowCaret();
    return inserted;
}

void OXTextEditor::SetSelection(int start, int end)
{
    m_document.Caret().MoveTo(std::min(start, end));
    m_document.Caret().MoveTo(std::max(start, end), Selecting::Yes);
    FollowCaret();
}

void OXTextEditor::SetUpFont(const QFont& font)
{
    QFont plain = NoteFont(font);
    plain.setWeight(QFont::Normal);
    plain.setItalic(false);
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    // The widths are rebuilt only for a different font. The check of m_widths lets the first call
    // through, when there are none yet.
    if (m_widths && plain == m_font)
        return;
    m_font = plain;
    m_widths = FontWidths(m_font, viewport());
    // Layout divides by the row height, so it must not be 0.
    m_rowHeight = std::max(QFontMetrics(m_font, viewport()).lineSpacing(), 1);
}

void OXTextEditor::Layout()
{
    const int characterWidth = QFontMetrics(m_font, viewport()).averageCharWidth();
    // A narrow window does not squeeze the text below twenty average characters. With 7 pixels
    // each and a text width of 80, the text wraps at 140 and UpdateScrollBars leaves 60 to scroll
    // sideways.
    const qreal wrapWidth = WrapsAtWindow() ? std::max(TextWidth(), MinimumWrapCharacters * characterWidth)
                                            : qreal(m_layout.wrapWidth) * logicalDpiX() / HundredthsPerInch;
    m_document.Reflow({m_widths, TabWidthOnDevice(m_layout.tabWidth, logicalDpiX()), wrapWidth});
    // The division counts whole rows only: 100 pixels at 16 a row are 6 lines.
    m_document.Caret().SetVisibleLines(viewport()->height() / m_rowHeight);
    horizontalScrollBar()->setSingleStep(characterWidth);
    UpdateScrollBars();
    viewport()->update();
}

/// Shows the outcome of anything that the user did to the text or the caret.
void OXTextEditor::FollowCaret()
{
    ScrollCaretIntoView(m_document.Caret().X());
    Repaint();
}

void OXTextEditor::ScrollCaretIntoView(qreal caretX)
{
    // The previous position is replaced on each call, even when nothing scrolls, so that the
    // direction is that of the last move.
    const bool movedRight = caretX > std::exchange(m_previousCaretX, caretX);
    const int offset = horizontalScrollBar()->value();
    // With a text width of 500, a caret moving right to 600 sets the bar to 200 and leaves 100
    // pixels beyond the caret. Moving left to 150 from there sets it to 50, again with 100 pixels
    // ahead.
    if (caretX < offset || caretX >= offset + TextWidth())
        horizontalScrollBar()->setValue(qRound(caretX - TextWidth() * (movedRight ? 1 - LookAhead : LookAhead)));
}

void OXTextEditor::Repaint()
{
    UpdateScrollBars();
    // The caret is lit and its timer restarted, so it stays visible while the user types or moves.
    // The flash time covers on and off together, hence the half; with 0 or less no blinking is
    // started.
    m_caretLit = true;
    if (hasFocus()) {
        if (const int period = QApplication::cursorFlashTime(); period > 0)
            m_blinkTimer.start(period / 2);
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
    if (m_inFrame) {
        m_menus->UpdateFrameMenus();
        UpdateStatusBar();
    }
    viewport()->update();
}

void OXTextEditor::UpdateScrollBars()
{
    // Setting range or value can call scrollContentsBy at once. The flag keeps a bar that is only
    // half set from changing the caret's top line; the rollback restores it on return.
    const QScopedValueRollback setting(m_settingScrollBars, true);
    const EditorCaret& caret = m_document.Caret();
    verticalScrollBar()->setRange(0, caret.MaxTopLine());
    verticalScrollBar()->setPageStep(caret.VisibleLines());
    verticalScrollBar()->setValue(caret.TopLine());
    verticalScrollBar()->setEnabled(caret.MaxTopLine() > 0);

    // Until the text is first laid out the wrapper knows no width, and nothing scrolls sideways.
    const qreal wrapWidth = m_document.Store().Wrapper().wrapWidth;
    const bool laidOut = wrapWidth < std::numeric_limits<qreal>::max();
    const int scrollableWidth = laidOut ? qCeil(wrapWidth) - TextWidth() : 0;
    horizontalScrollBar()->setRange(0, std::max(scrollableWidth, 0));
    horizontalScrollBar()->setPageStep(TextWidth());
}

void OXTextEditor::UpdateStatusBar() const
{
    OXStatusBar* statusBar = FrameStatusBar();
    if (!statusBar)
        return;
    const LineColumn place = m_document.Store().OffsetToLineColumn(m_document.Caret().Offset());
    // The document counts lines and columns from 0, the status bar shows them from 1.
    statusBar->SetLineColumn(place.line + 1, place.column + 1);
    statusBar->SetInsertMode(m_document.IsInsertMode());
    statusBar->SetReadOnly(RefusesChanges());
}

void OXTextEditor::EnterFrame()
{
    // Without a shell the flag stays false, so a later focus can still enter. If it is set
    // already, the items are in place.
    if (!Shell::Exists() || std::exchange(m_inFrame, true))
        return;
    // The other editor must leave before this one shows its items, or its leaving would hide them
    // again.
    if (editorInFrame)
        editorInFrame->LeaveFrame();
    editorInFrame = this;
    m_menus->ShowInFrame();
    if (OXStatusBar* statusBar = FrameStatusBar())
        statusBar->SetEditorMode(true);
}

void OXTextEditor::LeaveFrame()
{
    // The flag is cleared even when the shell has gone, and a second call does nothing, so several
    // events may each ask to leave.
    if (!std::exchange(m_inFrame, false) || !Shell::Exists())
        return;
    if (editorInFrame == this)
        editorInFrame = nullptr;
    Menus().HideEditorItems();
    if (OXStatusBar* statusBar = FrameStatusBar()) {
        statusBar->SetReadOnly(false);
        statusBar->SetEditorMode(false);
    }
}

bool OXTextEditor::WrapsAtWindow() const
{
    return m_layout.wrapWidth == NoteLayout::WrapAtWindow || m_layout.wrapWidth < 0;
}

// Puts the layout into the form to be stored: a tab width of 0 or less becomes the default, and
// any negative wrap width becomes WrapAtWindow.
NoteLayout OXTextEditor::StoredLayout() const
{
    return {.count = m_document.Store().Length() + 1,
            .tabWidth = m_layout.tabWidth > 0 ? m_layout.tabWidth : DefaultTabWidth,
            .wrapWidth = WrapsAtWindow() ? NoteLayout::WrapAtWindow : m_layout.wrapWidth};
}

int OXTextEditor::TextWidth() const
{
    return viewport()->width() - TextMargin - CaretWidth;
}

QPointF OXTextEditor::TextOrigin() const
{
    return QPointF(TextMargin - horizontalScrollBar()->value(), 0);
}

// In viewport coordinates, with the caret's two pixels set around its x position. Lines above the
// top line give a negative y.
QRect OXTextEditor::CaretRect() const
{
    const EditorCaret& caret = m_document.Caret();
    const int x = qRound(TextOrigin().x() + caret.X()) - CaretWidth / 2;
    return {x, (caret.Line() - caret.TopLine()) * m_rowHeight, CaretWidth, m_rowHeight};
}

void OXTextEditor::focusInEvent(QFocusEvent*)
{
    EnterFrame();
    Repaint();
}

void OXTextEditor::focusOutEvent(QFocusEvent* event)
{
    m_blinkTimer.stop();
    EndDrag();
    viewport()->update();
    // The editor's items have to stay while the user is in the menus that show them: FollowFocus takes them away
    // once the focus moves on from there.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason)
        return;
    LeaveFrame();
}

void OXTextEditor::FollowFocus(QWidget*, QWidget* now)
{
    // A menu bar that took the focus from the keyboard (Alt, or Alt and a menu's letter, then Escape) keeps it until
    // a click or a key moves it on, and then the focus goes elsewhere without passing through this editor.
    if (m_inFrame && now != this && !IsMenu(now))
        LeaveFrame();
}

void OXTextEditor::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The lines must be wrapped to the real width before the kept top line means anything. It is
    // taken out of the member, so showing the editor again does not go back to it.
    Layout();
    if (const std::optional<int> topLine = std::exchange(m_topLineWhenShown, std::nullopt))
        m_document.Caret().SetTopLine(*topLine);
    UpdateScrollBars();
}

void OXTextEditor::resizeEvent(QResizeEvent*)
{
    Layout();
}

void OXTextEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // NotePainter reads the font's ascent when it is made, so the font is set first.
    painter.setFont(m_font);
    painter.translate(TextOrigin());
    const NotePainter note(painter, m_document, palette(), m_rowHeight);
    note.DrawLines();

    // CaretRect includes the text origin, by which the painter is already shifted, so it is taken
    // off again here.
    const QRectF caret = QRectF(CaretRect()).translated(-TextOrigin());
    note.DrawPreedit(caret.topRight(), m_preedit);
    if (hasFocus() && m_caretLit && !m_document.Caret().HasSelection())
        painter.fillRect(caret, palette().text());
}

void OXTextEditor::scrollContentsBy(int, int dy)
{
    // A scroll by the user moves the top line and leaves the caret where it is. Changes made by
    // UpdateScrollBars are skipped, as they come from the top line themselves. Sideways scrolling
    // needs just the repaint, because TextOrigin reads the bar.
    if (dy != 0 && !m_settingScrollBars)
        m_document.Caret().SetTopLine(verticalScrollBar()->value());
    viewport()->update();
}
