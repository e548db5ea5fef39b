// The fields of a note: its title and its follow-up date.
#pragma once

#include "entry/form/DatedForm.h"
#include "entry/form/TextFields.h"

class NoteForm : public DatedForm {
public:
    explicit NoteForm(EntryDraft& draft);

    QWidget* Read() override;
    QWidget* FirstField() const override;

private:
    TextFields m_texts;
    QWidget* m_title;
};
