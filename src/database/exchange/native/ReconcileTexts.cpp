/*
 * Builds the two kinds of line by which versions of an entry are described, both held to
 * MaxLineLength. ReconcileSummary joins a date, a detail and a people part; each of the first two
 * brings its own leading blank or dash and may be empty, so they can be put together without
 * further separators.
 */
#include "database/exchange/native/ReconcileTexts.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/format/Formatting.h"
#include "engine/whocat/KVWhoCatMgr.h"

namespace {

constexpr int MaxLineLength = 100;
constexpr int MaxPeopleLength = 24;

QString DatePart(const EntryRecord& record)
{
    // The order counts: a range goes before a call's name, and that name takes the place of the
    // entry's date.
    if (record.IsMultiDay())
        return u' ' + FormatDate(record.rangeBegin) + u'-' + FormatDate(record.rangeEnd);
    if (record.type != EntryType::Message && !record.call.name.isEmpty())
        return u' ' + record.call.name;
    return record.entryDate.HasDate() ? u' ' + FormatDate(record.entryDate) : QString();
}

QString DetailPart(const EntryRecord& record)
{
    // The dash only separates the priority from a date: " - Priority A" after one, " Priority A"
    // without.
    if (record.type == EntryType::Task && record.priority != EntryHeader::NoPriority)
        return (record.entryDate.HasDate() ? " - Priority " : " Priority ") + FormatEntryField(record.priority);
    if (record.type != EntryType::Schedule || record.IsMultiDay() || !record.entryDate.HasTime())
        return {};
    const QString begin = " - " + FormatTimeOfDay(record.entryDate.Minute());
    // Without an end time only the beginning is shown.
    return record.EndMinute() == NoTime ? begin : begin + u'-' + FormatTimeOfDay(record.EndMinute());
}

QString PeoplePart(const OXEntry& entry)
{
    const auto names = [&](AssignmentText which) {
        // Cut early, so that a long list of people does not fill the line.
        return entry.Database().WhoCat().FormatAssignment(entry.Record(), which).left(MaxPeopleLength);
    };
    if (entry.Type() == EntryType::Message)
        return " Mail To " + names(AssignmentText::Recipients) + " From " + entry.GetCreatorName();
    return " (" + names(AssignmentText::Assignees) + u')';
}

} // namespace

QString DifferencesLine(const QStringList& names)
{
    QString line;
    for (const QString& name : names) {
        const QString longer = line.isEmpty() ? name : line + ", " + name;
        // Stops at the first name that does not fit, even if a later one would. At 96 characters a
        // name of 5 would make 96 + 2 + 5 = 103, so the line ends there.
        if (longer.size() > MaxLineLength)
            break;
        line = longer;
    }
    return line;
}

QString ReconcileSummary(const OXEntry& entry)
{
    const QString type = entry.Type() == EntryType::Expense ? QString() : EntryTypeName(entry.Type());
    const QString line = type + u':' + DatePart(entry.Record()) + DetailPart(entry.Record()) + PeoplePart(entry);
    return line.left(MaxLineLength);
}
