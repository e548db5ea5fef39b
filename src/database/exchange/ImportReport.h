// What the imports tell the user besides their questions.
#pragma once

#include "engine/exchange/OXImportUIFunctor.h"

#include <QtGlobal>

namespace text {
inline constexpr char UnableToOpenImportFile[] = "Unable to open import file.";
inline constexpr char UnableToImport[] = "Unable to import entries.";
} // namespace text

/// The entries that the user may see now, taken before an import so that its end can tell how many it added.
qint64 CountVisibleEntries();

/// Says how many entries were added, how many the database held already, and what could not be imported.
void ReportImport(qint64 entriesBefore, const ImportOmissions& omissions, const ImportMatches& matches = {});
