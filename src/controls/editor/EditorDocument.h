// A note that is being edited: its text, its caret, and the commands that change it. It needs no window.
#pragma once

#include "controls/editor/EditorCaret.h"

/// A change that meets a limit keeps what fits and tells the user.
class EditorDocument {
public:
    EditorDocument() = default;
    Q_DISABLE_COPY_MOVE(EditorDocument)

    const TextStore& Store() const { return m_store; }
    EditorCaret& Caret() { return m_caret; }
    const EditorCaret& Caret() const { return m_caret; }

    /// The caret keeps its line and column. Returns false when the text had to be cut.
    bool LoadText(const QString& text, int maxChars = MaxNoteCharacters);
    /// The caret and the selection stay on their characters.
    void Reflow(TextWrapper wrapper);

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    bool IsInsertMode() const { return m_insertMode; }
    void ToggleInsertMode() { m_insertMode = !m_insertMode; }

    QString SelectedText() const;

    /// These leave the caret after the new text, and return false when a limit cut it.
    bool Replace(TextRange range, const QString& text);
    bool InsertText(const QString& text);
    /// Takes keys and input-method text, in insert or overwrite mode.
    void Type(const QString& text);
    /// Inserts a date or a time, with a blank on each side where it would touch other text.
    void InsertAsWord(const QString& text);
    void InsertIndentMark();

    void DeleteBackward();
    void DeleteForward();
    void DeleteSelection();
    void DeleteLine();
    void DeleteWord();

private:
    bool TypeChar(const QString& cluster);
    TextRange RangeTypedOver(QChar typed) const;
    void Remove(TextRange range);

    TextStore m_store;
    EditorCaret m_caret{m_store};
    bool m_modified = false;
    bool m_insertMode = true;
};
