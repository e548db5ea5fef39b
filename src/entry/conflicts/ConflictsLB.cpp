/*
 * Builds a two-line row for each conflict whose entry can be read, and keeps an item for it in a
 * vector. Rows and items stand in the same order, so the current row number is also the index of
 * its item. Any code that adds or takes away a row has to do the same to the vector.
 */
#include "entry/conflicts/ConflictsLB.h"

#include "engine/OXDatabase.h"
#include "engine/OXEntry.h"
#include "engine/entry/EntryFormatting.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/whocat/KVWhoCatMgr.h"

namespace {

constexpr char DescriptionIndent[] = "    ";
constexpr char16_t DeleteCharacter = 0x7f;

QString DateText(const EntryRecord& record)
{
    if (record.IsMultiDay())
        return FormatDate(record.rangeBegin) + '-' + FormatDate(record.rangeEnd);
    return record.IsRecurring() ? FormatRecurrence(record.recurrence)
                                : FormatDate(record.entryDate, DateStyle::WithWeekday);
}

QString TimeText(const OXEntry& entry)
{
    if (entry.IsMultiDay() || !entry.Record().entryDate.HasTime())
        return {};
    return JoinNonEmpty({FormatTimeOfDay(entry.Record().entryDate.Minute()), entry.GetDateText()}, "-");
}

QString SharedAssigneesText(const KVWhoCatMgr& whoCat, const WhoCatBitSet& assignees)
{
    QStringList names;
    for (const OXWhoCatItem& item : whoCat.ItemsOf(WhoCatFamily::Assignees, assignees))
        names.append(whoCat.GetName(item));
    return names.join(", ");
}

QString ItemText(const OXEntry& entry, const Conflict& conflict)
{
    const QString assignees = SharedAssigneesText(entry.Database().WhoCat(), conflict.assignees);
    const QString heading = JoinNonEmpty({DateText(entry.Record()), TimeText(entry), assignees}, " - ");
    // Only the first line of the note is used, and tabs become spaces, so that the description
    // fills just the second line of the row.
    const QString description =
        PlainNoteText(entry.Record()).section('\n', 0, 0).replace('\t', ' ').remove(QChar(DeleteCharacter));
    return heading + '\n' + DescriptionIndent + description;
}

} // namespace

ConflictsLB::ConflictsLB()
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    setAlternatingRowColors(true);
}

void ConflictsLB::Fill(OXDatabase& database, const std::vector<Conflict>& conflicts)
{
    // Row numbers can differ after a new check, so the selection is remembered by entry id, before
    // clear() drops it.
    const EntryId selected = Selected() ? Selected()->conflict.id : NoEntry;
    clear();
    m_items.clear();
    OXEntry entry(database);
    for (const Conflict& conflict : conflicts) {
        // An entry that cannot be read gets neither row nor item, which keeps the two in step.
        if (entry.ReadById(conflict.id) != Result::Ok)
            continue;
        // The item goes in before its row is made current: setCurrentRow signals at once, and a
        // listener that calls Selected() must find it.
        m_items.push_back({conflict, entry.Record().IsSeries()});
        addItem(ItemText(entry, conflict));
        if (conflict.id == selected)
            setCurrentRow(count() - 1);
    }
}

std::optional<ConflictsLB::Item> ConflictsLB::Selected() const
{
    // Without a current row the number is -1. The item is given as a copy, which outlasts a later
    // Fill.
    return currentRow() < 0 ? std::nullopt : std::optional(m_items[currentRow()]);
}

void ConflictsLB::RemoveSelected()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_items.erase(m_items.begin() + row);
    // takeItem hands the row over to the caller, who has to delete it.
    delete takeItem(row);
}
