// Chooses which expenses a search shows, by their type.
#pragma once

#include "whocat/search/ChoiceSearchDialog.h"

class KVViewQuery;

class OXExpenseTypeDlg : public ChoiceSearchDialog {
public:
    OXExpenseTypeDlg(QWidget* parent, KVViewQuery& query);
};
