// Editing the search of a view, a report or any other owner of a query.
#pragma once

#include "shell/SearchKind.h"

class KVViewQuery;
class QWidget;

/// Runs the dialog of one criterion where the kind has one, and changes the query as the user chose.
SearchOutcome EditSearchCriteria(KVViewQuery& query, SearchKind kind, QWidget* parent);
