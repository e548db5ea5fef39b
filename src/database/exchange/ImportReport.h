// What the imports tell the user besides their questions.
#pragma once

struct ImportOmissions;

namespace text {
inline constexpr char UnableToOpenImportFile[] = "Unable to open import file.";
inline constexpr char UnableToImport[] = "Unable to import entries.";
} // namespace text

/// Says nothing when everything was imported.
void ReportOmissions(const ImportOmissions& omissions);
