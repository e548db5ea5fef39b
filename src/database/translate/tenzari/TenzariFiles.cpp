/*
 * Reads the four files of a Tenzari database and turns their bytes into names, entry fields and
 * free-form addresses. Open loads the files whole and has to succeed first. Items then walks the
 * index, and the offsets in each item lead to a block of details and a text, which ReadDetails and
 * ReadText decode. Both go by the type already set in the record. Blocks that are cut short are
 * reported as damage, while many single values out of range are replaced or dropped.
 */
#include "database/translate/tenzari/TenzariFiles.h"

#include "os/Clock.h"
#include "os/CodePages.h"
#include "os/Files.h"
#include "ui/KVPreferences.h"

#include <set>

namespace {

// Byte offsets in the definition file. The category names take 9 bytes each from 498 to 1074,
// which is room for 64, and the category list has 64 words from 36 to 164.
enum DefinitionLayout {
    CategoryCountAt = 28,
    GroupCountAt = 30,
    NameCountAt = 32,
    CategoryListAt = 36,
    NameListAt = 164,
    CategoryNamesAt = 498,
    AssigneeNamesAt = 1074,
    DefinitionSize = 2278,
};
constexpr int CategoryNameSize = 9;
constexpr int AssigneeNameSize = 13;

constexpr int IndexHeaderSize = 36;
constexpr int MarkerSize = 2;
// A marker's absolute value is the number of bytes that follow it; -20 marks an item of 20 bytes.
constexpr int ItemMarker = -20;
enum ItemLayout { FlagsAt = 0, AssigneeAt = 1, CategoryAt = 2, DetailsAt = 4, TextAt = 8, TextLengthAt = 12 };
constexpr int KindBits = 0x03;
constexpr int RecurringBit = 0x04;
// Text offsets and lengths are stored in units of 16 bytes: 3 stands for 48.
constexpr int TextUnit = 16;

enum DetailLayout {
    DateAt = 2,
    MinutesAt = 6,
    AlarmAt = 8,
    NoticeCountAt = 10,
    NoticeUnitAt = 12,
    PriorityAt = 13,
    CreatedAt = 14,
    PeriodAt = 18,
    OccurrenceAt = 19,
    DayAt = 20,
    MonthAt = 21,
    ChainAt = 22,
    DetailSize = 42,
};

constexpr int ChainMarker = -10;
enum ChainLayout { ChainDateAt = 2, IsEndAt = 6, NextAt = 8, ChainLinkSize = 12 };

constexpr char FieldEnd = 7;
enum AddressBlockLimits { ShortestBlock = 12, LongestBlock = 331, ShortestName = 2, LongestName = 39 };

constexpr int MostOccurrences = 8;
constexpr int LongestMonth = 31;
// January to March of a common year has 31 + 28 + 31 days, so day 90 exists in every quarter.
constexpr int ShortestQuarter = 90;

int MarkerAt(const ByteRecord& file, qint64 offset)
{
    return static_cast<qint16>(file.Word(offset));
}

PackedDateTime DateIn(const ByteRecord& record, int offset)
{
    // Date and time are checked apart: an invalid date is emptied but its minute stays, and a
    // minute past the end of the day becomes NoTime.
    const auto date = PackedDateTime::FromRaw(record.DoubleWord(offset));
    const int minute = date.Minute() < MinutesPerDay ? date.Minute() : NoTime;
    return (date.IsValid() ? date : PackedDateTime()).WithMinute(minute);
}

QString CleanText(QByteArrayView bytes)
{
    QByteArray text = bytes.toByteArray();
    // The text ends at the first zero byte, if there is one. Line breaks and tabs are kept; other
    // control codes and byte 255 become blanks.
    text.truncate(qstrnlen(text.constData(), text.size()));
    for (char& byte : text) {
        const auto code = static_cast<uchar>(byte);
        if (code == UCHAR_MAX || (code < ' ' && !QByteArrayView("\n\r\t").contains(byte)))
            byte = ' ';
    }
    return FromCodePage437(text).replace("\r\n", "\n");
}

AdvanceNotice ReadNotice(const ByteRecord& details)
{
    // The letter's place in "DWMY" is the value of DateUnit, W giving 1, so the order has to match
    // that enumeration. Another letter means no notice.
    const qsizetype unit = QByteArrayView("DWMY").indexOf(static_cast<char>(details.Byte(NoticeUnitAt)));
    if (unit < 0)
        return {};
    return {std::min(details.Word(NoticeCountAt), AdvanceNotice::MaxCount), static_cast<DateUnit>(unit)};
}

/// The pattern that the details describe, unless its values are out of range.
std::optional<RecurrencePattern> ValidRecurrence(const ByteRecord& details, PackedDateTime first)
{
    const int occurrence = details.Byte(OccurrenceAt);
    const int day = details.Byte(DayAt);
    const int month = details.Byte(MonthAt);
    const auto within = [](int value, int most) { return value >= 1 && value <= most; };
    const auto withinOrLast = [&](int value, int most) {
        return within(value, most) || value == RecurrencePattern::Last;
    };
    const auto byDateOrWeekday = [&](RecurrenceKind byDate, RecurrenceKind byWeekday, int lastDay,
                                     int inMonth) -> std::optional<RecurrencePattern> {
        // Occurrence 0 means a day number, another value a weekday: 0 with day 15 is the 15th of a
        // month, 2 with day 3 is the second weekday number 3. Last is accepted besides the counted
        // range.
        if (occurrence == 0 && withinOrLast(day, lastDay))
            return {{.kind = byDate, .day = day, .month = inMonth}};
        if (withinOrLast(occurrence, MostOccurrences) && within(day, DaysPerWeek))
            return {{.kind = byWeekday, .occurrence = occurrence, .weekday = day, .month = inMonth}};
        return std::nullopt;
    };
    const auto onWeekdays = [&](RecurrenceKind kind, int parity) -> std::optional<RecurrencePattern> {
        // Here the day byte is a set of weekdays; an empty set is no pattern.
        if (within(day, RecurrencePattern::AllWeekdays))
            return {{.kind = kind, .weekdaySet = day, .weekParity = parity}};
        return std::nullopt;
    };

    using enum RecurrenceKind;
    switch (static_cast<PeriodClass>(details.Byte(PeriodAt))) {
    case PeriodClass::Weekly:
        return onWeekdays(Weekly, 0);
    case PeriodClass::BiWeekly:
        return onWeekdays(BiWeekly, DateWeekParity(first, Preferences().GetFirstDayOfWeek()));
    case PeriodClass::Monthly:
        return byDateOrWeekday(MonthlyDate, MonthlyWeekday, LongestMonth, 0);
    case PeriodClass::Quarterly:
        return byDateOrWeekday(QuarterlyDate, QuarterlyWeekday, ShortestQuarter, 0);
    case PeriodClass::Yearly:
        return within(month, MonthsPerYear) ? byDateOrWeekday(YearlyDate, YearlyWeekday, LongestMonth, month)
                                            : std::nullopt;
    default:
        return std::nullopt;
    }
}

Result ReadAddressBlock(const ByteRecord& text, FreeFormAddress& address)
{
    const int length = text.Word(0);
    const int nameLength = text.Byte(MarkerSize);
    // Sizes out of range give NotFound, which lets the caller pass over the item, whereas a
    // plausible block that runs past the text is damage.
    if (length < ShortestBlock || length > LongestBlock || nameLength < ShortestName || nameLength > LongestName)
        return Result::NotFound;
    if (!text.Holds(MarkerSize, length))
        return Result::Damaged;

    // The stored length includes the byte with the name's length. With a length of 40 and a name
    // of 5, the block has 39 bytes: 5 of first name, then 34 of fields split at FieldEnd. A field
    // that is not there comes out empty.
    const ByteRecord block = text.Part(MarkerSize + 1, length - 1);
    const QByteArrayList fields = block.Bytes(nameLength, length).toByteArray().split(FieldEnd);
    address = {.firstName = WithoutTrailingBlanks(CleanText(block.Bytes(0, nameLength))),
               .lastName = WithoutTrailingBlanks(CleanText(fields.value(0))),
               .lines = CleanText(fields.value(1)),
               .phones = {CleanText(fields.value(2)), CleanText(fields.value(3))}};
    return Result::Ok;
}

} // namespace

Result TenzariFiles::Open(const QString& path)
{
    const std::pair<const char*, QByteArray*> files[] = {
        {".def", &m_definition}, {".inn", &m_index}, {".inf", &m_details}, {".txt", &m_texts}};
    for (const auto& [extension, content] : files) {
        const Fallible<QByteArray> read = ReadFile(FindFileIgnoringCase(path + extension));
        KV_TRY(read.Status());
        *content = *read;
    }
    return Result::Ok;
}

std::vector<ByteRecord> TenzariFiles::Items() const
{
    std::vector<ByteRecord> items;
    if (m_definition.size() < DefinitionSize)
        return items;
    const ByteRecord index(m_index);
    for (qint64 offset = IndexHeaderSize; index.Holds(offset, MarkerSize);) {
        const int marker = MarkerAt(index, offset);
        // Every turn moves on by at least the marker, so a marker of 0 cannot hold up the loop.
        // From 36, an item marker puts the item at 38 and the next marker at 58.
        offset += MarkerSize;
        if (marker == ItemMarker && index.Holds(offset, -ItemMarker))
            items.push_back(index.Part(offset, -ItemMarker));
        offset += std::abs(marker);
    }
    return items;
}

EntryType TenzariFiles::TypeOf(const ByteRecord& item)
{
    // The kind's two bits are stored in reverse order.
    constexpr EntryType types[] = {EntryType::Schedule, EntryType::Address, EntryType::Task, EntryType::Note};
    return types[item.Byte(FlagsAt) & KindBits];
}

std::vector<TenzariName> TenzariFiles::Names(bool network) const
{
    const ByteRecord definition(m_definition);
    // Each list is cut off where the next part of the file begins, and the stored counts are
    // limited to its length. The assignee list has the groups first, then the names.
    const std::vector<ByteRecord> categories = definition.Part(0, NameListAt).Records(CategoryListAt, 2);
    const std::vector<ByteRecord> assignees = definition.Part(0, CategoryNamesAt).Records(NameListAt, 2);
    const int categoryCount = std::min<int>(definition.Word(CategoryCountAt), categories.size());
    const int groupCount = definition.Word(GroupCountAt);
    const int assigneeCount = std::min<int>(groupCount + definition.Word(NameCountAt), assignees.size());

    std::vector<TenzariName> names;
    for (int place = 0; place < categoryCount; ++place)
        AddName(names, WhoCatFamily::Categories, categories[place].Word(0), false, network);
    // Tenzari's own assignees are groups here; the names of its second kind are the single names.
    for (int place = 0; place < assigneeCount; ++place)
        AddName(names, WhoCatFamily::Assignees, assignees[place].Word(0), place < groupCount, network);
    return names;
}

std::vector<TenzariName> TenzariFiles::NamesOf(const ByteRecord& item, bool network) const
{
    std::vector<TenzariName> names;
    AddName(names, WhoCatFamily::Assignees, item.Byte(AssigneeAt), false, network);
    AddName(names, WhoCatFamily::Categories, item.Byte(CategoryAt), false, network);
    return names;
}

void TenzariFiles::AddName(std::vector<TenzariName>& names, WhoCatFamily family, int index, bool isGroup,
                           bool network) const
{
    const ByteRecord definition(m_definition);
    // The category names end where the assignee names begin: index 64 would start at 498 + 576 =
    // 1074, outside the part, and so cannot pick up an assignee's name.
    const QByteArrayView stored =
        family == WhoCatFamily::Categories
            ? definition.Part(0, AssigneeNamesAt).Bytes(CategoryNamesAt + index * CategoryNameSize, CategoryNameSize)
            : definition.Bytes(AssigneeNamesAt + index * AssigneeNameSize, AssigneeNameSize);
    QString name = WithoutTrailingBlanks(CleanText(stored));
    // The star marks a shared name only in a network database; elsewhere it stays part of the
    // name.
    const bool shared = network && name.endsWith('*');
    if (shared)
        name.chop(1);
    if (name.isEmpty() || name.compare("None", Qt::CaseInsensitive) == 0)
        return;

    const WhoCatPart namesPart = shared ? WhoCatPart::SharedNames : WhoCatPart::PersonalNames;
    const WhoCatPart groupsPart = shared ? WhoCatPart::SharedGroups : WhoCatPart::PersonalGroups;
    names.push_back({{family, isGroup ? groupsPart : namesPart}, name});
}

Result TenzariFiles::ReadDetails(const ByteRecord& item, EntryRecord& record) const
{
    // The stored offset points behind the marker, so the marker's size is taken off to match the
    // offsets of DetailLayout.
    const ByteRecord details = ByteRecord(m_details).Part(item.DoubleWord(DetailsAt) - MarkerSize, DetailSize);
    if (details.Size() < DetailSize)
        return Result::Damaged;

    record.entryDate = DateIn(details, DateAt);
    const PackedDateTime todayAtItsTime = DateToday().WithMinute(record.entryDate.Minute());
    if (record.type == EntryType::Schedule) {
        if (!record.entryDate.HasDate())
            record.entryDate = todayAtItsTime;
        // Keeps an appointment within its day: 120 minutes from 23:00 become 60.
        const int minutesLeft = MinutesPerDay - record.entryDate.Minute();
        record.duration = DurationWord::OfMinutes(std::min(details.Word(MinutesAt), minutesLeft));
    } else if (DateIn(details, CreatedAt).HasDate()) {
        record.created = DateIn(details, CreatedAt);
    }
    if (record.type == EntryType::Task && details.Byte(PriorityAt) <= EntryHeader::LowPriority)
        record.priority = details.Byte(PriorityAt);
    if (record.entryDate.HasDate()) {
        record.advanceNotice = ReadNotice(details);
        record.alarmMinute = details.Word(AlarmAt) < MinutesPerDay ? details.Word(AlarmAt) : NoTime;
    }

    // An unusable pattern or chain makes a single entry for today. ReadRecurrence may have set the
    // recurrence and range before it failed, which is why the series is cleared.
    if ((item.Byte(FlagsAt) & RecurringBit) && !ReadRecurrence(details, record)) {
        record.ClearSeries();
        record.exceptions.clear();
        record.entryDate = todayAtItsTime;
    }
    return Result::Ok;
}

bool TenzariFiles::ReadRecurrence(const ByteRecord& details, EntryRecord& record) const
{
    const auto pattern = record.entryDate.HasDate() ? ValidRecurrence(details, record.entryDate) : std::nullopt;
    if (!pattern)
        return false;
    record.recurrence = RecurrenceWords::From(*pattern);
    record.rangeBegin = record.entryDate.StartOfDay();
    record.rangeEnd = NoEndDate;

    // Remembers the links already followed, because a chain that leads back to itself would
    // otherwise never end.
    std::set<qint64> visited;
    // The set puts the dates in ascending order and drops duplicates.
    std::set<QDate> exceptions;
    for (qint64 offset = details.DoubleWord(ChainAt); offset != 0;) {
        const ByteRecord link = ByteRecord(m_details).Part(offset - MarkerSize, ChainLinkSize);
        const PackedDateTime date = DateIn(link, ChainDateAt).StartOfDay();
        if (MarkerAt(link, 0) != ChainMarker || date < record.rangeBegin || !visited.insert(offset).second)
            return false;
        // A link is either the end of the series or one exception; with several ends the last one
        // holds.
        if (link.Byte(IsEndAt))
            record.rangeEnd = date;
        else
            exceptions.insert(date.ToQDate());
        offset = link.DoubleWord(NextAt);
    }
    record.exceptions.assign(exceptions.begin(), exceptions.end());
    return true;
}

Result TenzariFiles::ReadText(const ByteRecord& item, EntryRecord& record, FreeFormAddress& address) const
{
    const qint64 offset = item.DoubleWord(TextAt) * TextUnit;
    const qint64 length = item.Word(TextLengthAt) * TextUnit;
    // A text that starts past the file's end only drops this item; one that starts inside and is
    // cut short is damage.
    if (offset > m_texts.size())
        return Result::NotFound;
    const ByteRecord text = ByteRecord(m_texts).Part(offset, length);
    if (text.Size() < length)
        return Result::Damaged;

    qint64 noteAt = 0;
    if (record.type == EntryType::Address) {
        KV_TRY(ReadAddressBlock(text, address));
        // The note follows the address block: two bytes of length and the block itself, so a
        // length of 40 puts it at 42.
        noteAt = MarkerSize + text.Word(0);
    }
    record.text = CleanText(text.Bytes(noteAt, EntryRecord::MaxTextLength));
    if (record.text == "Unspecified.")
        record.text.clear();
    return Result::Ok;
}
