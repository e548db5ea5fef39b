/*
 * Builds the form in one of two shapes: a received message gets a row to dispose of it and a row
 * to answer it, any other gets the purge box. Read() moves the subject and marks into the record,
 * whereas the disposal boxes write to the draft as soon as they are toggled and the answer buttons
 * only emit signals. m_purge stays null for a received message, so it is tested before use.
 */
#include "entry/form/MessageForm.h"

#include "controls/edits/OXEdit.h"
#include "engine/OXDatabase.h"
#include "engine/format/Formatting.h"
#include "entry/form/Fields.h"
#include "shell/Permissions.h"
#include "ui/Controls.h"
#include "ui/Icons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SubjectLimit = 199;

} // namespace

MessageForm::MessageForm(EntryDraft& draft)
    : EntryForm(draft)
    , m_subject(m_texts.Add("subject", Record().title, SubjectLimit))
    , m_urgent(CreateFlagBox("urgent", "&Urgent", draft, Record().urgent))
{
    m_subject->setEnabled(!draft.IsMultiple());
    QList<FormRow> rows{{"&Subject", m_subject}};
    if (!draft.IsMultiple()) {
        const PackedDateTime created = Record().created;
        rows.append({"Date", Named<QLabel>("created", FormatDate(created) + "  " + FormatTimeOfDay(created.Minute()))});
    }

    if (draft.IsReceivedMessage()) {
        rows.append({{{}, m_urgent}, {{}, CreateDisposalRow()}, {{}, CreateAnswerRow()}});
    } else {
        // The box says the opposite of the record's `keep`, so it is negated here and again in
        // Read().
        m_purge = CreateFlagBox("purge", text::PurgeAfter60Days, draft, !Record().keep);
        rows.append(FormRow{{}, Row({m_urgent, m_purge, Stretch})});
    }
    SetContent(Form(rows));
}

QWidget* MessageForm::Read()
{
    m_texts.Store();
    Record().urgent = ReadFlagBox(*m_urgent, Draft(), EntryChange::Urgent);
    if (m_purge)
        Record().keep = !ReadFlagBox(*m_purge, Draft(), EntryChange::Purge);
    // No field of this form can be at fault, so there is none to return.
    return nullptr;
}

QWidget* MessageForm::FirstField() const
{
    return Record().text.isEmpty() && m_subject->isEnabled() ? m_subject : nullptr;
}

void MessageForm::MakeReadOnly()
{
    m_subject->setReadOnly(true);
    m_urgent->setEnabled(false);
    if (m_purge)
        m_purge->setEnabled(false);
}

QLayout* MessageForm::CreateDisposalRow()
{
    const int user = Draft().Entry().Database().CurrentUser();
    auto* history = Named<QCheckBox>("saveToHistory", "Save to H&istory");
    // A message that is not in the user's in-basket cannot be removed from it. The box then only
    // shows whether the history has it, and no disposal is set.
    if (!Record().delivery.inBasket.HasUser(user)) {
        history->setChecked(Record().delivery.inHistory.HasUser(user));
        history->setEnabled(false);
        return Row({history, Stretch});
    }

    auto* remove = Named<QCheckBox>("removeFromInBasket", "Remove from In-&Basket");
    // Unchecking `remove` while `history` is checked runs this twice: clearing `history` calls it
    // again from within, and both runs end in Leave.
    const auto choose = [this, remove, history] {
        using enum EntryDraft::Disposal;
        history->setEnabled(remove->isChecked());
        if (!remove->isChecked())
            history->setChecked(false);
        const auto removal = history->isChecked() ? SaveToHistory : Remove;
        Draft().SetDisposal(remove->isChecked() ? removal : Leave);
    };
    connect(remove, &QCheckBox::toggled, this, choose);
    connect(history, &QCheckBox::toggled, this, choose);
    // This comes after the connections so that the toggle runs `choose`, which enables `history`
    // and sets the draft to Remove. Set earlier, the box would be checked without the draft
    // knowing.
    remove->setChecked(true);
    return Row({remove, history, Stretch});
}

QLayout* MessageForm::CreateAnswerRow()
{
    QPushButton* reply = CreateButton("reply", "&Reply", this, [this] { emit ReplyWanted(); });
    reply->setIcon(Icon("ribbon/outgoing-messages"));
    QPushButton* addTask = CreateButton("addTask", "&Add Task", this, [this] { emit AddTaskWanted(); });
    addTask->setIcon(Icon("views/tasks"));
    for (QPushButton* button : {reply, addTask})
        button->setEnabled(MayChangeEntries());
    return Row({reply, addTask, Stretch});
}
