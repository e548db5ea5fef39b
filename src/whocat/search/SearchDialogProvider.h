// Runs the search dialogs for the views, the reports and whoever else edits a query.
#pragma once

#include "shell/Services.h"

class SearchDialogProvider : public SearchDialogs {
public:
    SearchOutcome EditCriterion(KVViewQuery& query, SearchKind kind, QWidget* parent) override;
    std::optional<PackedDateTime> AskFindDate(PackedDateTime proposed, QWidget* parent) override;
};
