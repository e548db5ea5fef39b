/*
 * Puts a title before the follow-up date; Read() stores the title, then leaves the date and the
 * report of a faulty field to DatedForm.
 */
#include "entry/form/NoteForm.h"

#include "controls/edits/OXEdit.h"
#include "entry/form/Fields.h"
#include "ui/Controls.h"

#include <QFormLayout>

namespace {

constexpr int TitleLimit = 199;

} // namespace

NoteForm::NoteForm(EntryDraft& draft)
    : DatedForm(draft)
    , m_title(m_texts.Add("title", Record().title, TitleLimit))
{
    m_title->setEnabled(!draft.IsMultiple());
    SetContent(Form({{"&Title", m_title}, {"Follow-up &Date", Date().Edit()}, {{}, Date().CreateButtonRow()}}));
}

QWidget* NoteForm::Read()
{
    m_texts.Store();
    return DatedForm::Read();
}

QWidget* NoteForm::FirstField() const
{
    // Null, for no particular field, once the note has text or the title is disabled.
    return Record().text.isEmpty() && m_title->isEnabled() ? m_title : nullptr;
}
