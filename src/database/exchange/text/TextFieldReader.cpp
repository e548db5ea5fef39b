/*
 * Turns the texts of one imported record into the fields of an entry. Fill() cleans each text and
 * hands it to ReadField(), which stores plain text and phone numbers itself and passes the rest to
 * a parser or a name lookup. Each step answers whether the text could be read, and Fill() gathers
 * the refused ones for the note. The steps build on what earlier ones left in the record: times
 * need their date, an end needs its beginning, and the owner decides which assignees and
 * categories may be used.
 */
#include "database/exchange/text/TextFieldReader.h"

#include "controls/parser/PriorityText.h"
#include "controls/parser/ValueParser.h"
#include "database/exchange/text/TextValues.h"
#include "database/exchange/text/WriteEntryAsText.h"
#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/entry/EntryPeople.h"
#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "engine/tables/FieldNames.h"
#include "engine/tables/NameTable.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "engine/whocat/OXUsers.h"

namespace {

// Leaves the field as it was when there is no value, so a refused text does not wipe what the
// record already had.
template <typename Field, typename Value>
bool Assign(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = static_cast<Field>(*value);
    return value.has_value();
}

QString OnOneLine(const QString& text)
{
    // simplified() also shrinks runs of blanks, so it is kept for texts with a line break, and the
    // inner spacing of the others survives.
    return text.contains(u'\n') || text.contains(u'\r') ? text.simplified() : text;
}

/// Commas separate the names, except inside one that the database has, such as "Lee, Ann".
QStringList SplitNames(const KVWhoCatMgr& whoCat, WhoCatFamily family, const QString& text)
{
    QStringList names;
    for (const QString& part : text.split(u',')) {
        // "Lee, Ann" arrives as "Lee" and " Ann". The part is joined untrimmed, which restores the
        // name as it was written, and the pair becomes one name if the database knows it.
        // Otherwise the two stay separate names.
        const QString joined = names.isEmpty() ? QString() : names.last() + u',' + part;
        if (!names.isEmpty() && joined.size() <= OXWhoCatData::MaxNameLength && whoCat.FindItem(family, joined))
            names.last() = joined;
        else if (!part.trimmed().isEmpty())
            names << part.trimmed();
    }
    // "None" stands for an empty list, not for a name, so it must not reach the lookup, where
    // ReadMembers() could add it as a new item.
    names.removeAll("None");
    return names;
}

} // namespace

// The parse context is taken once, so all records that one reader fills are read with the same
// settings and the same current time.
TextFieldReader::TextFieldReader(OXDatabase& database)
    : m_database(database)
    , m_context(CurrentParseContext())
    , m_areaCode(database.Listener().GetLocalAreaCode())
{
}

void TextFieldReader::Fill(EntryRecord& record, const Values& values)
{
    QStringList unread;
    for (const auto& [kind, text] : values) {
        const QString value = OnOneLine(text.trimmed());
        // The note takes the raw text with its line breaks. Of the other kinds, an empty category
        // clears the categories, while an empty value elsewhere keeps what the record has.
        if (kind == FieldKind::Text)
            record.text = text;
        else if (kind == FieldKind::Category && value.isEmpty())
            record.categories = {};
        else if (!value.isEmpty() && !ReadField(record, kind, value))
            unread << FieldDisplayName(m_database, record.type, kind) + ": " + value;
    }
    // Added after the loop, because a Text value replaces the whole note and would erase lines
    // appended before it.
    if (!unread.isEmpty())
        record.text = JoinNonEmpty(QStringList(record.text) + unread, "\n");
}

bool TextFieldReader::ReadField(EntryRecord& record, FieldKind kind, const QString& text)
{
    if (QString* field = record.TextField(kind)) {
        *field = text;
        return true;
    }
    // Extensions and numbers use the same index, so Extension1 and Phone1 fill the same element of
    // phones, each without touching the other's part here.
    if (const int index = FieldIndex(kind, FieldKind::Extension1, FieldKind::Extension6); index >= 0) {
        record.address.phones[index].SetExtension(text);
        return true;
    }
    // Phone has no place in the numbered range and gets a negative index. It is the number of the
    // call, not one of the address.
    if (const int index = FieldIndex(kind, FieldKind::Phone1, FieldKind::Phone6);
        index >= 0 || kind == FieldKind::Phone) {
        (index >= 0 ? record.address.phones[index] : record.call.phone).SetNumber(text, m_areaCode);
        return true;
    }

    // Uses the owner as it stands now, so a From value affects just the kinds that are read after
    // it.
    const bool isOthers = record.rights.owner != m_database.CurrentUser();
    switch (kind) {
    case FieldKind::Date:
    case FieldKind::DateFinished:
    case FieldKind::StartDate:
        return ReadDateField(record, kind, text);
    case FieldKind::AlarmTime:
    case FieldKind::BeginTime:
    case FieldKind::EndTime:
    case FieldKind::StartTime:
        return ReadTimeField(record, kind, text);
    case FieldKind::AdvanceNotice:
        // A notice counts back from the entry's date, so without one it is refused and ends up in
        // the note.
        return record.entryDate.HasDate() && Assign(record.advanceNotice, ReadImportedNotice(text));
    case FieldKind::Priority:
        return Assign(record.priority, ParsePriorityText(text));
    case FieldKind::ElapsedTime:
        return ReadElapsed(record, text);
    case FieldKind::Amount:
        return Assign(record.amount, ReadImportedAmount(text, m_context));
    case FieldKind::Status:
        return Assign(record.callStatus, m_database.CallStatuses().Find(text));
    case FieldKind::Submitted:
        return Assign(record.submitted, ReadImportedFlag(text));
    case FieldKind::CallOrExpenseType:
        if (record.type == EntryType::Expense)
            return Assign(record.expenseType, m_database.ExpenseTypes().Find(text));
        // Accepts the words that WriteEntryAsText.cpp writes for calls, besides the general ones
        // for yes and no.
        return Assign(record.incoming, ReadImportedFlag(text, text::IncomingCall, text::OutgoingCall));
    case FieldKind::Mileage:
        return Assign(record.expense.mileage, ReadImportedCount(text));
    case FieldKind::MileageRate:
        return Assign(record.expense.rate, ReadImportedAmount(text, m_context));
    case FieldKind::From:
        return ReadSender(record, text);
    case FieldKind::Addressee:
        return ReadAddressees(record, text);
    case FieldKind::Assignee:
        return ReadMembers(WhoCatFamily::Assignees, text, isOthers, record.assignees);
    case FieldKind::Category:
        return ReadMembers(WhoCatFamily::Categories, text, isOthers, record.categories);
    default:
        // A kind without a case counts as read, so its text is not copied to the note.
        return true;
    }
}

bool TextFieldReader::ReadDateField(EntryRecord& record, FieldKind kind, const QString& text) const
{
    const std::optional<PackedDateTime> date = ReadImportedDate(text, m_context);
    if (!date)
        return false;
    if (kind == FieldKind::DateFinished) {
        record.finished = true;
        record.finishedOn = date->StartOfDay();
    } else if (kind == FieldKind::StartDate) {
        record.timing.startedOn = date->StartOfDay();
    } else if (record.type == EntryType::Message) {
        record.created = date->StartOfDay();
    } else {
        // ReadImportedDate() gives a date without a time, so this assignment drops any time that
        // entryDate had. The times have to be read afterwards.
        record.entryDate = *date;
    }
    return true;
}

bool TextFieldReader::ReadTimeField(EntryRecord& record, FieldKind kind, const QString& text) const
{
    // A reference, so that the assignment at the end changes the record itself.
    PackedDateTime& date = kind == FieldKind::StartTime ? record.timing.startedOn : record.entryDate;
    const std::optional<int> minute = ReadImportedTime(text, m_context);
    if (!minute || !date.HasDate())
        return false;

    // Brings a reading of a full day, 24:00, back to minute 0.
    const int minuteOfDay = *minute % MinutesPerDay;
    if (kind == FieldKind::EndTime) {
        // An end at midnight means the end of the day. From 22:00, minute 1320, to 0:00 the
        // duration is 1440 - 1320 = 120 minutes. With 0 as the end, it would lie before the
        // beginning and be refused.
        const int end = minuteOfDay == 0 ? MinutesPerDay : minuteOfDay;
        // The beginning must already be in entryDate. An end equal to it is accepted and gives a
        // duration of 0.
        if (!date.HasTime() || end < date.Minute())
            return false;
        record.duration = DurationWord::OfMinutes(end - date.Minute());
    } else if (kind == FieldKind::AlarmTime) {
        record.alarmMinute = minuteOfDay;
    } else {
        date = date.WithMinute(minuteOfDay);
    }
    return true;
}

bool TextFieldReader::ReadElapsed(EntryRecord& record, const QString& text) const
{
    // The value is in tenths of a minute. A task keeps them, while other types store whole minutes
    // and drop the rest, so 25 tenths become 2 minutes.
    const std::optional<int> tenths = ReadImportedDuration(text, m_context);
    if (tenths && record.type == EntryType::Task)
        record.timing.SetElapsed(*tenths, m_context.now);
    else if (tenths)
        record.callMinutes = *tenths / TenthsPerMinute;
    return tenths.has_value();
}

bool TextFieldReader::ReadSender(EntryRecord& record, const QString& name) const
{
    // The record is already the current user's own, so nothing has to change.
    if (name.compare(m_database.Users().CurrentUserName(), Qt::CaseInsensitive) == 0)
        return true;
    const Fallible<int> user = m_database.Users().FindUser(name);
    if (!user || !MayImportFor(m_database, *user))
        return false;
    // The entry now belongs to someone else, so the personal assignees and categories are dropped
    // and the shared ones stay.
    record.rights.owner = *user;
    record.assignees = record.assignees.Shared();
    record.categories = record.categories.Shared();
    return true;
}

bool TextFieldReader::ReadAddressees(EntryRecord& record, const QString& text) const
{
    const KVWhoCatMgr& whoCat = m_database.WhoCat();
    bool allKnown = true;
    for (const QString& name : SplitNames(whoCat, WhoCatFamily::Assignees, text)) {
        // A shared name wins over one of the same spelling in the partner part, which is searched
        // second.
        std::optional<OXWhoCatItem> item = whoCat.FindItem(SharedAssigneeNames, name);
        if (!item)
            item = whoCat.FindItem(SharedAssigneeNames.Partner(), name);
        if (item)
            record.recipients |= item->AsSet();
        // One unknown name sends the whole text to the note, but the recipients that were found
        // are kept.
        allKnown &= item.has_value();
    }
    // It is not sent again, but the user finds what was addressed to them in their history.
    record.delivery.inHistory =
        UsersAmong(m_database, record.recipients) & WhoCatBitSet::OfUser(m_database.CurrentUser());
    record.delivery.answered = record.delivery.inHistory;
    return allKnown;
}

bool TextFieldReader::ReadMembers(WhoCatFamily family, const QString& text, bool sharedOnly, WhoCatBitSet& set)
{
    KVWhoCatMgr& whoCat = m_database.WhoCat();
    // Collected apart from the record, so the names replace the old members instead of joining
    // them.
    WhoCatBitSet members;
    bool allFound = true;
    for (const QString& name : SplitNames(whoCat, family, text)) {
        std::optional<OXWhoCatItem> item =
            sharedOnly ? whoCat.FindItem({family, WhoCatPart::SharedNames}, name) : whoCat.FindItem(family, name);
        // For an entry of another user an unknown name is not added, as it would become a personal
        // item. If adding fails, the item stays empty and the name counts as not found.
        if (!item && !sharedOnly) {
            if (const Fallible<OXWhoCatItem> added = whoCat.AddItem({{family, WhoCatPart::PersonalNames}, name}))
                item = *added;
        }
        if (item)
            members |= item->AsSet();
        allFound &= item.has_value();
    }
    // Every entry needs an assignee.
    if (!members.IsEmpty() || family == WhoCatFamily::Categories)
        set = members;
    return allFound;
}
