// The base of the forms that have a date, which is all but the message's.
#pragma once

#include "entry/form/DateField.h"
#include "entry/form/EntryForm.h"

class DatedForm : public EntryForm {
public:
    QWidget* Read() override { return m_date->Read(); }
    QWidget* Confirm() override { return m_date->ConfirmPastDate(); }
    void TakeTypedTimes() override { m_date->TakeTypedDate(); }

    /// Finishing a note or an address means dropping its follow-up.
    bool CanFinish() const override { return !Draft().IsMultiple() && Record().entryDate.HasDate(); }
    void Finish() override { m_date->Clear(); }

protected:
    explicit DatedForm(EntryDraft& draft)
        : EntryForm(draft)
        , m_date(new DateField(draft, this))
    {
        connect(m_date, &DateField::Changed, this, &EntryForm::StateChanged);
    }

    DateField& Date() const { return *m_date; }

private:
    DateField* m_date;
};
