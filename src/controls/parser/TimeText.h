// Reads a time of day: "930", "9:30 p.m.", "noon", "now".
#pragma once

#include "controls/parser/ParsedValue.h"

/// The minute of the day. Midnight, named so, is the end of the day.
std::optional<int> ReadTimeOfDay(const QString& text, const ParseContext& context);
