// The page of the twelve custom fields, under the labels that the database gives them for the entry's type.
#pragma once

#include "entry/pages/FieldPage.h"

class QLabel;

class CustomFieldsPage : public FieldPage {
public:
    explicit CustomFieldsPage(EntryDraft& draft);

    /// The labels, also when they are set up anew while the dialog is open.
    void ShowCaptions() override;

private:
    std::vector<QLabel*> m_labels;
    std::vector<QWidget*> m_edits;
};
