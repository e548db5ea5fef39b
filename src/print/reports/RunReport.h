// One pass of a print command: formats the report, then previews or prints it.
#pragma once

struct ReportParams;
class QWidget;

enum class ReportOutput { Print, Preview };

enum class ReportOutcome {
    /// Printed, cancelled, or failed and reported.
    Finished,
    /// The preview was closed without printing, or the user wants to change options that do not work.
    BackToDialog,
};

/// A null parent means the default parent window.
ReportOutcome RunReport(const ReportParams& params, ReportOutput output, QWidget* parent = nullptr);
