// Chooses which phone calls a search shows, by their status.
#pragma once

#include "whocat/search/ChoiceSearchDialog.h"

class KVViewQuery;

class OXCallStatusDlg : public ChoiceSearchDialog {
public:
    OXCallStatusDlg(QWidget* parent, KVViewQuery& query);
};
