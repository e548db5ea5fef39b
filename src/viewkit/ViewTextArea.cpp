/*
 * Shows an entry's note and lets the user edit it in place. ShowEntry fills the editor for
 * reading; a click leads to StartEditing, which reads the entry again for change and holds it in
 * m_lockedEntry until EndEditing. Saving, discarding and committing share StoreText, and differ in
 * whether the user is asked and whether the edit then ends. During an edit, an event filter on the
 * application catches clicks elsewhere in the view.
 */
#include "viewkit/ViewTextArea.h"

#include "controls/editor/OXTextEditor.h"
#include "shell/Shell.h"
#include "shell/ShellTexts.h"
#include "ui/KVPreferences.h"
#include "viewkit/page/CaptionBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

ViewTextArea::ViewTextArea(QWidget& view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
    , m_bar(new CaptionBar("Text", this))
    , m_saveButton(m_bar->AddButton("page/save-text", "Save changes you made to the text"))
    , m_discardButton(m_bar->AddButton("page/discard-text", "Discard changes you made to the text"))
    , m_editor(new OXTextEditor(this))
{
    m_bar->setObjectName("textBar");
    m_bar->SetAlignment(Qt::AlignLeft);
    m_bar->EnableDragging();
    m_editor->setObjectName("text");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_editor, 1);

    connect(m_saveButton, &QAbstractButton::clicked, this, &ViewTextArea::SaveTextEdit);
    connect(m_discardButton, &QAbstractButton::clicked, this, &ViewTextArea::DiscardTextEdit);
    connect(m_editor, &OXTextEditor::Clicked, this, &ViewTextArea::StartEditing);
    connect(m_editor, &OXTextEditor::AcceptPressed, this, &ViewTextArea::SaveTextEdit);
    connect(m_editor, &OXTextEditor::EscapePressed, this, &ViewTextArea::DiscardTextEdit);
    Display({});
}

void ViewTextArea::ShowEntry(EntryId id)
{
    // During an edit the request is dropped, so that what the user has typed is not replaced.
    if (IsEditing())
        return;
    OXEntry entry(CurrentDatabase());
    // Whatever keeps an entry from being read, another entry's note must not pass for its own.
    const bool found = id != NoEntry && entry.ReadById(id) == Result::Ok;
    Display(found ? entry.Record() : EntryRecord());
}

void ViewTextArea::Display(const EntryRecord& record)
{
    EditorSettings settings;
    settings.note = EditorTextBlock{record.text, record.layout};
    settings.readOnly = !IsEditing();
    // The cursor stays only when the same entry is shown again, as when an edit starts or ends.
    // The comparison needs the old m_shownId, which is therefore updated further down.
    settings.position = record.id == m_shownId ? m_editor->GetCursorPos() : EditorPosition();
    settings.font = Preferences().GetTextFieldFont();
    m_editor->ApplySettings(settings);
    m_shownId = record.id;
    m_saveButton->setVisible(IsEditing());
    m_discardButton->setVisible(IsEditing());
}

void ViewTextArea::StartEditing()
{
    if (IsEditing() || m_shownId == NoEntry)
        return;
    OXEntry entry(CurrentDatabase());
    const Result result = entry.ReadById(m_shownId, ReadMode::ForChange);
    if (result == Result::EntryInUse)
        ShowInformation(text::EntryInUseReadOnly);
    else
        ReportError(result);
    // The lock decides, not the result: without it the text stays read-only.
    if (!entry.IsLocked())
        return;

    // Moved into place before Display, which takes the read-only state and the buttons from
    // IsEditing.
    m_lockedEntry = std::move(entry);
    Display(m_lockedEntry->Record());
    qApp->installEventFilter(this);
    emit EditingChanged(true);
}

void ViewTextArea::SaveTextEdit()
{
    // The result is not needed, as the edit goes on either way and the entry keeps its lock.
    if (IsEditing())
        StoreText(std::nullopt);
}

void ViewTextArea::DiscardTextEdit()
{
    // Yes stores the text and ends the edit, No ends it without storing, and Cancel or a failed
    // write keeps it open.
    if (IsEditing() && StoreText(MessageButtons::YesNoCancel))
        EndEditing();
}

bool ViewTextArea::CommitEditorText()
{
    if (IsEditing() && StoreText(std::nullopt))
        EndEditing();
    // True when no edit is left open, which includes the case that there was none.
    return !IsEditing();
}

bool ViewTextArea::StoreText(std::optional<MessageButtons> question)
{
    EditorTextBlock note;
    const Answer answer = m_editor->SaveModifiedText(note, question);
    // Nothing is written here. The return value tells whether the edit may end, so only Cancel
    // gives false.
    if (answer != Answer::Yes)
        return answer != Answer::Cancel;

    OXEntry& entry = *m_lockedEntry;
    // Taken before the record gets the new text, so that the copy still has the old one.
    entry.KeepReferenceCopy();
    entry.Record().text = note.text;
    entry.Record().layout = note.layout;
    entry.MarkChanged(EntryChange::Text);
    const Result result = entry.Write(WriteMode::KeepLock);
    // After a failed write the text still counts as modified.
    m_editor->SetModified(result != Result::Ok);
    if (!Succeeded(result, "The text cannot be saved."))
        return false;
    // The view goes on from the entry's new place in its list, so the views hear of the change now rather than when
    // control returns to the event loop.
    Changes().Follow();
    emit TextStored(entry.Id());
    return true;
}

void ViewTextArea::EndEditing()
{
    qApp->removeEventFilter(this);
    // The lock must go before ShowEntry, which does nothing during an edit. ShowEntry then reads
    // the entry afresh, and so discarded text gives way to what is stored.
    m_lockedEntry.reset();
    ShowEntry(m_shownId);
    emit EditingChanged(false);
}

/// The click that ends the edit goes no further when the text cannot be stored.
bool ViewTextArea::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::MouseButtonPress || !widget || !IsEditing())
        return false;
    // Taken in global coordinates, because the event's own are relative to whichever widget was
    // clicked.
    const QPoint position = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    // The order matters: the commit runs only for a click inside the view but outside this area.
    // Clicks in other windows leave the edit open.
    return m_view.isAncestorOf(widget) && !rect().contains(mapFromGlobal(position)) && !CommitEditorText();
}
