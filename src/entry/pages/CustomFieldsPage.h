// The page of the twelve custom fields, under the labels that the database gives them for the entry's type.
#pragma once

#include "entry/pages/FieldPage.h"

class CustomFieldsPage : public FieldPage {
public:
    explicit CustomFieldsPage(EntryDraft& draft);
};
