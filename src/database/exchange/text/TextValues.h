// Reads the values of a text file: what the organizer writes, and the forms that spreadsheets add.
#pragma once

#include "controls/parser/ParsedValue.h"
#include "engine/record/EntryHeader.h"

/// Also "2026-03-11", and a date followed by a time. The result has no time.
std::optional<PackedDateTime> ReadImportedDate(const QString& text, const ParseContext& context);
/// Also "9:30:00 AM".
std::optional<int> ReadImportedTime(const QString& text, const ParseContext& context);
/// Hundredths. Also "-1,200.50" and "($5.00)".
std::optional<qint64> ReadImportedAmount(const QString& text, const ParseContext& context);
/// Tenths of a minute.
std::optional<int> ReadImportedDuration(const QString& text, const ParseContext& context);
std::optional<AdvanceNotice> ReadImportedNotice(const QString& text);
std::optional<int> ReadImportedCount(const QString& text);
/// `yes` and `no` are words that the field has besides "Yes", "True", "1" and their opposites.
std::optional<bool> ReadImportedFlag(const QString& text, const QString& yes = {}, const QString& no = {});
