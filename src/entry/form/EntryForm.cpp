/*
 * Makes the form that fits the draft's type and then adapts it to the draft's mode. Each form
 * builds its fields in its constructor, and CreateEntryForm afterwards locks them or greys their
 * labels. SetContent gives the forms a common frame.
 */
#include "entry/form/EntryForm.h"

#include "entry/form/AddressForm.h"
#include "entry/form/ExpenseForm.h"
#include "entry/form/Fields.h"
#include "entry/form/MessageForm.h"
#include "entry/form/MixedForm.h"
#include "entry/form/NoteForm.h"
#include "entry/form/PhoneCallForm.h"
#include "entry/form/ScheduleForm.h"
#include "entry/form/TaskForm.h"
#include "ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int FieldSpacing = 6;
constexpr int LeastWidthInCharacters = 60;

/// What the selected entries cannot share is greyed out, names and all.
void DisableLabelsOfFixedFields(const QWidget& form)
{
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // Labels without a buddy name no field and are left alone.
        if (label->buddy() && !label->buddy()->isEnabled())
            label->setEnabled(false);
    }
}

EntryForm* NewForm(EntryDraft& draft)
{
    switch (draft.Type()) {
    case EntryType::Schedule:
        return new ScheduleForm(draft);
    case EntryType::Task:
        return new TaskForm(draft);
    case EntryType::Address:
        return new AddressForm(draft);
    case EntryType::Note:
        return new NoteForm(draft);
    case EntryType::Message:
        return new MessageForm(draft);
    case EntryType::PhoneCall:
        return new PhoneCallForm(draft);
    case EntryType::Expense:
        return new ExpenseForm(draft);
    // A mixed selection has no type of its own and takes the form after the switch.
    case EntryType::Multiple:
        break;
    }
    return new MixedForm(draft);
}

} // namespace

EntryForm::EntryForm(EntryDraft& draft)
    : m_draft(draft)
{
}

void EntryForm::MakeReadOnly()
{
    MakeFieldsReadOnly(*this);
}

void EntryForm::SetContent(QLayout* content)
{
    QBoxLayout* column = Column({content, Stretch});
    column->setContentsMargins({});
    column->setSpacing(FieldSpacing);
    // In a column the strut sets a least width: at 7 pixels a character, 60 × 7 = 420 pixels.
    column->addStrut(LeastWidthInCharacters * fontMetrics().averageCharWidth());
    setLayout(column);
}

EntryForm* CreateEntryForm(EntryDraft& draft)
{
    // Both steps below need the finished form: MakeReadOnly is virtual, and the labels follow
    // fields that the constructor has disabled. The form has no parent yet, so the caller must
    // take charge of it.
    EntryForm* form = NewForm(draft);
    if (draft.IsReadOnly())
        form->MakeReadOnly();
    if (draft.IsMultiple())
        DisableLabelsOfFixedFields(*form);
    return form;
}
