// The fields of a message: for its writer the subject and marks, and for a recipient what to do with it.
#pragma once

#include "entry/form/EntryForm.h"
#include "entry/form/TextFields.h"

class OXEdit;
class QCheckBox;

class MessageForm : public EntryForm {
public:
    explicit MessageForm(EntryDraft& draft);

    QWidget* Read() override;
    QWidget* FirstField() const override;
    void MakeReadOnly() override;

private:
    QLayout* CreateDisposalRow();
    QLayout* CreateAnswerRow();

    TextFields m_texts;
    OXEdit* m_subject;
    QCheckBox* m_urgent;
    /// Only the writer has it.
    QCheckBox* m_purge = nullptr;
};
