// Search criteria in the current section of the settings store.
#pragma once

#include "engine/query/SearchCriteria.h"

class OXInitFile;

/// Replaces whatever search the section held.
void WriteSearch(OXInitFile& settings, const SearchCriteria& criteria, const QString& databasePath);

/// The settings belong to no one database, while assignees and categories are slots of one. So those two criteria come
/// back only for the database that they were written for.
SearchCriteria ReadSearch(const OXInitFile& settings, const QString& databasePath);
