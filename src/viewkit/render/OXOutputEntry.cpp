/*
 * Loads one entry at a time and draws it into an item's boxes through a renderer chosen by the
 * entry's type. Load keeps the key's date and occurrence flag beside the record, because a series
 * has one record for many days. DrawLine then fills in the item's entry data and rights and hands
 * a fresh canvas to the renderer, which comes back to this object for dates, names and the line
 * text. The object can be loaded again for the next row, but options and today's date stay as they
 * were at construction.
 */
#include "viewkit/render/OXOutputEntry.h"

#include "engine/OXDatabase.h"
#include "engine/record/EntrySummary.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "os/Clock.h"
#include "viewkit/render/OXEntryLoc.h"
#include "viewkit/render/OXOutputEMail.h"
#include "viewkit/render/OXOutputExpense.h"
#include "viewkit/render/OXOutputPeople.h"
#include "viewkit/render/OXOutputPhoneLog.h"
#include "viewkit/render/OXOutputSched.h"
#include "viewkit/render/OXOutputTask.h"

namespace {

constexpr int MaxLineTextLength = 1024;

std::unique_ptr<OXOutputEntryBase> CreateRenderer(const OXOutputEntry& entry, ItemCanvas& canvas)
{
    switch (entry.Type()) {
    case EntryType::Schedule:
        return std::make_unique<OXOutputSched>(entry, canvas);
    case EntryType::Task:
        return std::make_unique<OXOutputTask>(entry, canvas);
    case EntryType::Address:
        return std::make_unique<OXOutputPeople>(entry, canvas);
    case EntryType::Message:
        return std::make_unique<OXOutputEMail>(entry, canvas);
    case EntryType::PhoneCall:
        return std::make_unique<OXOutputPhoneLog>(entry, canvas);
    case EntryType::Expense:
        return std::make_unique<OXOutputExpense>(entry, canvas);
    default:
        // Types without a renderer of their own, notes among them, are drawn by the base class.
        return std::make_unique<OXOutputEntryBase>(entry, canvas);
    }
}

} // namespace

OXOutputEntry::OXOutputEntry(OXDatabase& database, RenderOptions options)
    : OXEntry(database)
    , m_options(std::move(options))
    , m_today(DateToday())
{
}

Result OXOutputEntry::Load(const OXKey& key)
{
    // Both are set before the read, so they belong to this key even if the read fails.
    m_rowDate = key.date;
    m_isOccurrence = key.occurrence;
    return ReadById(key.id);
}

void OXOutputEntry::DrawLine(OXEntryLoc& item) const
{
    item.entry = {.id = Id(),
                  .type = Type(),
                  .date = m_isOccurrence ? m_rowDate : Record().FilingDate(),
                  .generatedOccurrence = m_isOccurrence,
                  .multiDay = IsMultiDay()};
    item.mayView = CanView();
    item.mayChange = CanModify();

    ItemCanvas canvas(item, m_options.font);
    // The renderer refers to this entry and to the canvas, and the canvas to the item, so it is
    // used up within this statement.
    CreateRenderer(*this, canvas)->DrawLine();
}

PackedDateTime OXOutputEntry::ShownDate() const
{
    if (m_isOccurrence)
        return m_rowDate;
    // A message is dated by its creation, any other entry by its start.
    return Type() == EntryType::Message ? Record().created : StartDate();
}

QString OXOutputEntry::GetWhoText() const
{
    const bool onPlanner = IsPlanner(m_options.viewType) || m_options.viewType == ViewType::TeamBoard;
    const AssignmentText text = onPlanner ? AssignmentText::PlannerAssignees : AssignmentText::Assignees;
    return Database().WhoCat().FormatAssignment(Record(), text);
}

QString OXOutputEntry::GetCategoryText() const
{
    return Database().WhoCat().FormatAssignment(Record(), AssignmentText::Categories);
}

QString OXOutputEntry::GetMailToText() const
{
    return Database().WhoCat().FormatAssignment(Record(), AssignmentText::Recipients);
}

QString OXOutputEntry::DisplayText() const
{
    const EntryRecord& record = Record();
    switch (Type()) {
    case EntryType::Message:
        return record.title;
    case EntryType::Address:
    case EntryType::PhoneCall:
        return FormatEntrySummary(record);
    case EntryType::Expense:
        return record.expense.purpose.isEmpty() ? record.text : record.expense.purpose;
    case EntryType::Note:
        if (!record.title.isEmpty())
            return record.title;
        // Only the notebook marks a missing title; elsewhere the note's text stands alone.
        return m_options.viewType == ViewType::Notebook ? "(Untitled): " + record.text : record.text;
    default:
        return record.text;
    }
}

QString OXOutputEntry::BuildLineText() const
{
    // Of an entry that the user may not view, only whether it has a text is read.
    if (!CanView())
        return Record().text;
    // Cutting first spares the later steps from working through a long text; a first paragraph of
    // more than 1024 characters ends there.
    const QString start = DisplayText().left(MaxLineTextLength);
    // Only the part before the first line break is kept: "Call\tBob\nat noon" becomes "Call Bob".
    return start.section('\n', 0, 0).remove(QChar(EntryRecord::IndentMark)).replace('\t', ' ');
}
