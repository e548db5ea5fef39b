// Turns what the user typed into a number, an amount, an interval, a time or a date. It needs no window.
#pragma once

#include "controls/parser/ParsedValue.h"

ParsedValue ParseDateTimeText(EditValueKind kind, const QString& text, const ParseOptions& options,
                              const ParseContext& context);

/// The current moment, with the user's preferences and currency.
ParseContext CurrentParseContext();
