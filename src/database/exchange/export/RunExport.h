// Carries out an export to a file: writes it, and then deletes or mails what was written.
#pragma once

#include "database/exchange/text/FieldOrders.h"
#include "engine/exchange/KVDBNativeExport.h"

/// In the order of the dialog's list.
enum class ExportFormat { Native, Ascii, Archive, Intellilink, Email };

enum class ArchiveMode { ExportOnly, ExportAndDelete, DeleteOnly };

struct ExportRequest {
    ExportFormat format = ExportFormat::Native;
    QString fileName;
    ExportedNames names = ExportedNames::OfTheEntries;
    /// These two count only for their own formats.
    ArchiveMode archiveMode = ArchiveMode::ExportOnly;
    FieldOrders fieldOrders;

    bool WritesFile() const;
    bool Deletes() const;
};

/// Asks before overwriting, and reports its own failures. After a failure or Cancel an earlier file is still there,
/// and nothing is deleted or mailed. Returns the number of entries exported, unless the run stopped short.
std::optional<qsizetype> RunExport(OXDatabase& database, const OXEntrySet& ids, const ExportRequest& request,
                                   KVTaskFeedbackProtocol& feedback);

namespace text {
inline constexpr char UnableToExport[] = "Unable to export entries.";
} // namespace text
