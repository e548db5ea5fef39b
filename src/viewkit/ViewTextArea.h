// The note of the entry that has the focus, shown below a list, where the user can edit it in place.
#pragma once

#include "engine/OXEntry.h"
#include "os/Messages.h"

#include <QWidget>

class CaptionBar;
class OXTextEditor;
class QAbstractButton;

/// A click in the text starts an edit, and the entry is locked until that ends. A text that cannot be stored stays
/// in the editor.
class ViewTextArea : public QWidget {
    Q_OBJECT

public:
    /// A click anywhere else in `view` ends an edit.
    ViewTextArea(QWidget& view, QWidget* parent);

    CaptionBar& Bar() const { return *m_bar; }
    OXTextEditor& Editor() const { return *m_editor; }

    /// Shows that entry's note as it is stored now, or nothing for NoEntry. An edit in progress is left alone.
    void ShowEntry(EntryId id);

    bool IsEditing() const { return m_lockedEntry.has_value(); }
    /// Stores the text and ends the edit, if there is one. Reports a failure, after which the edit goes on.
    [[nodiscard]] bool CommitEditorText();

signals:
    void EditingChanged(bool editing);
    /// The views have been refreshed already.
    void TextStored(EntryId id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartEditing();
    void SaveTextEdit();
    void DiscardTextEdit();
    /// False when the user cancels the question or the entry cannot be written.
    bool StoreText(std::optional<MessageButtons> question);
    void EndEditing();
    void Display(const EntryRecord& record);

    QWidget& m_view;
    CaptionBar* m_bar;
    QAbstractButton* m_saveButton;
    QAbstractButton* m_discardButton;
    OXTextEditor* m_editor;
    EntryId m_shownId = NoEntry;
    std::optional<OXEntry> m_lockedEntry;
};
