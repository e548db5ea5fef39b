// The options of each print style, kept in the settings store between runs, and the defaults of a style.
#pragma once

#include "engine/record/EntryType.h"
#include "os/Result.h"
#include "print/ReportParams.h"

class OXInitFile;

/// The options that a style has before the user saves any, with the printer and the query left as they are.
void SetStyleDefaults(ReportParams& params, PrintStyle style);

/// Reads the saved options of the params' style over its defaults. False when none were saved: then the defaults
/// stand. Only the options themselves count; a custom label form alone is no saved setting.
bool LoadStyle(ReportParams& params);
/// Points a quick print, which runs with the saved options of its style, at the highlighted entries of today.
void PrepareQuickPrint(ReportParams& params, const OXEntrySet& selection);

/// Writes the options of the params' style. The custom label or card form, which has its own dialog, stays.
Result SaveStyle(const ReportParams& params);

/// The custom form of labels or rotary cards, as its dialog stores it.
LabelForm ReadCustomForm(PrintStyle style);
Result WriteCustomForm(PrintStyle style, const LabelForm& form);
/// The supplied forms of the style, then the custom one.
std::vector<LabelForm> OfferedForms(PrintStyle style);

/// The fields that a list can print as columns for entries of that type, in field order.
std::vector<FieldKind> OfferedColumnFields(EntryType type);

/// The saved word of an include choice, and back. An unknown word gives the style's first choice.
QString IncludeKeywordOf(PrintStyle style, IncludeChoice choice);
IncludeChoice IncludeValueOf(PrintStyle style, const QString& word);

/// The texts that the settings store uses for these values, which are read without regard to case.
QString SortKeyword(SortChoice choice);
SortChoice SortValueOf(const QString& word);
