// What the imports tell the user besides their questions.
#pragma once

#include "engine/exchange/OXImportUIFunctor.h"
#include "os/Result.h"

#include <QtGlobal>

namespace text {
inline constexpr char UnableToOpenImportFile[] = "Unable to open import file.";
inline constexpr char UnableToImport[] = "Unable to import entries.";
} // namespace text

/// The entries that the user may see now, taken before an import so that its end can tell how many it added.
qint64 CountVisibleEntries();

/// What importing the same file again after a failure does with the entries that did come in.
enum class ImportRetry { AddsThemAgain, SkipsThem };

/// Explains the failure, and says how many entries came in before it: the batches committed until then stay.
/// Nothing for Cancelled.
void ReportImportFailure(Result result, qint64 entriesBefore, ImportRetry retry);

/// Says how many entries were added, how many the database held already, and what could not be imported.
void ReportImport(qint64 entriesBefore, const ImportOmissions& omissions, const ImportMatches& matches = {});
