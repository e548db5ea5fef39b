// Reads a task's priority: "High", "Low", "None", a number up to 100, or a letter with a digit such as "B2".
#pragma once

#include <QString>

#include <optional>

/// Whether "B0" is taken for "B".
enum class ZeroAfterLetter { Refused, Allowed };

std::optional<int> ParsePriorityText(const QString& text, ZeroAfterLetter zero = ZeroAfterLetter::Refused);
