// The kinds of assignee or category that the current user may add.
#pragma once

#include "engine/whocat/WhoCatEditRecord.h"

class OXDatabase;

struct AddChoice {
    QString menuText;
    QString caption;
    /// Of the right kind, and otherwise empty.
    WhoCatEditRecord record;
};

std::vector<AddChoice> AddChoices(const OXDatabase& database, WhoCatFamily family);
