// Asks how the chosen assignees or categories of a search combine.
#pragma once

#include "engine/query/SearchCriteria.h"
#include "ui/OXDialog.h"

class QButtonGroup;

class WhocatBooleanDialog : public OXDialog {
public:
    WhocatBooleanDialog(QWidget* parent, BooleanOperator& match);

private:
    bool CanClose() override;

    BooleanOperator& m_match;
    QButtonGroup* m_choices;
};
