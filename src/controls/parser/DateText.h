// Reads a date: "3/15", "15 Mar 96", "tomorrow", "next fri".
#pragma once

#include "controls/parser/ParsedValue.h"

/// The date carries the current minute.
std::optional<PackedDateTime> ReadDate(const QString& text, const ParseContext& context);
