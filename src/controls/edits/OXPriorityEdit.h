// The combo box for a task's priority.
#pragma once

#include "controls/edits/KVComboBox.h"
#include "controls/parser/PriorityText.h"

class OXPriorityEdit : public KVComboBox {
public:
    explicit OXPriorityEdit(QWidget* parent = nullptr);

    /// A number that is no priority empties the field.
    void SetPriority(int priority);
    /// Nothing when the text is no priority.
    std::optional<int> GetPriority(ZeroAfterLetter zero = ZeroAfterLetter::Refused) const;
};
