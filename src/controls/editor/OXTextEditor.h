// The editor for the text of an entry, in the entry dialog and below the views' lists.
#pragma once

#include "controls/editor/EditorCommand.h"
#include "controls/editor/EditorDocument.h"
#include "controls/editor/EditorSettings.h"
#include "controls/editor/TextSearch.h"
#include "os/Messages.h"

#include <QAbstractScrollArea>
#include <QTimer>

class EditorMenus;
class QAbstractButton;

/// It stays hidden until ApplySettings brings the first text.
class OXTextEditor : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class MenuButton { Without, With };

    explicit OXTextEditor(QWidget* parent, MenuButton menuButton = MenuButton::Without);
    ~OXTextEditor() override;

    /// The first text shows the editor and gives it the focus. Returns false when the text is too long to be shown
    /// whole; the editor then refuses changes, so that the rest cannot be lost.
    bool ApplySettings(const EditorSettings& settings);
    /// Empties and hides the editor.
    void ReleaseText();

    /// Answers No for an unchanged text. Otherwise it asks with the given buttons, if any, and on Yes fills `block`.
    Answer SaveModifiedText(EditorTextBlock& block, std::optional<MessageButtons> ask = std::nullopt);

    QString Text() const { return m_document.Store().Text().toString(); }
    const EditorDocument& Document() const { return m_document; }
    EditorPosition GetCursorPos() const;
    bool IsModified() const { return m_document.IsModified(); }
    void SetModified(bool modified);
    /// What the settings asked for. RefusesChanges also holds for a text that was cut.
    bool IsReadOnly() const { return m_readOnly; }
    bool RefusesChanges() const { return m_readOnly || m_textWasCut; }

    /// Replaces the selection. Returns false when the editor refuses changes or a limit cut the text.
    bool InsertText(const QString& text);
    /// The caret goes to the later of the two offsets.
    void SetSelection(int start, int end);
    void Run(EditorCommand command);
    /// What Find proposes next.
    void SetFindText(const QString& text) { m_search.searchText = text; }

    /// The menu of the editor, below its corner: from the menu button and Alt+M.
    void ShowCornerMenu();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    /// Ctrl+Enter.
    void AcceptPressed();
    /// Escape, while nothing is selected.
    void EscapePressed();
    /// The grow button, or Ctrl+G in an editor that has it. Without the button, Ctrl+G goes to the active view.
    void GrowShrinkPressed();
    /// A left click in the text, before it places the caret.
    void Clicked();

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SetUpFont(const QFont& font);
    void Layout();
    void FollowCaret();
    void ScrollCaretIntoView(qreal caretX);
    /// The one way in which a change reaches the screen: the text, the caret, the bars, the menus and the status bar.
    void Repaint();
    void UpdateScrollBars();
    void UpdateStatusBar() const;
    void EnterFrame();
    void LeaveFrame();
    void FollowFocus(QWidget* old, QWidget* now);

    bool WrapsAtWindow() const;
    NoteLayout StoredLayout() const;
    int TextWidth() const;
    QPointF TextOrigin() const;
    QRect CaretRect() const;

    // Keys and the mouse, in OXTextEditorInput.cpp.
    bool TakesKey(const QKeyEvent& event) const;
    void HandleKey(const QKeyEvent& event);
    void Type(const QString& text);
    int HitTest(QPoint position, Selecting selecting) const;
    void DragSelect();
    void EndDrag();

    // Commands, in OXTextEditorCommands.cpp.
    bool MayChange() const;
    bool TellParent(EditorCommand command);
    void Perform(EditorCommand command);
    void CmFind();
    void CmReplace();
    void CmTabsAndMargins();
    void CmCalendar();
    void InsertMailMergeCodes();
    void ShowContextMenu(QPoint position);

    EditorDocument m_document;
    NoteLayout m_layout;
    SearchOptions m_search;
    bool m_loaded = false;
    bool m_readOnly = true;
    bool m_textWasCut = false;
    bool m_inFrame = false;

    QFont m_font;
    WidthFunction m_widths;
    int m_rowHeight = 1;
    /// Line numbers mean something only at the final width, which is known once the editor is shown.
    std::optional<int> m_topLineWhenShown;
    qreal m_previousCaretX = 0;
    bool m_settingScrollBars = false;

    /// What the input method is composing, shown at the caret.
    QString m_preedit;
    bool m_caretLit = true;
    QTimer m_blinkTimer;
    std::optional<QPoint> m_dragPosition;
    QTimer m_dragTimer;

    EditorMenus* m_menus;
    QAbstractButton* m_menuButton = nullptr;
    QAbstractButton* m_growButton = nullptr;
};
