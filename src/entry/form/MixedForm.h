// The form of a multiple modify over entries of different types, which have only their date in common.
#pragma once

#include "entry/form/DatedForm.h"
#include "ui/Controls.h"

#include <QFormLayout>

class MixedForm : public DatedForm {
public:
    explicit MixedForm(EntryDraft& draft)
        : DatedForm(draft)
    {
        SetContent(Form({{"&Date", Date().Edit()}, {{}, Date().CreateButtonRow()}}));
    }
};
