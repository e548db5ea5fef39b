/*
 * Packs a repetition pattern into bit fields of two 16-bit words and unpacks it again. The period
 * class sits in word0, while N and M in word1 change their meaning with the kind of rule. Kind
 * tells a date rule from a weekday rule by the value of M, and Pattern then reads the fields to
 * match. SetPattern goes the other way, so a change to the layout in one must be made in the
 * other.
 */
#include "engine/series/RecurrenceWords.h"

#include "os/PackedDateTime.h"

namespace {

// With clears the field before it sets it and masks the value, so a value that is too large loses
// its high bits and does not spill into a neighbour.
struct BitField {
    int shift;
    int mask;

    int Get(int word) const { return (word >> shift) & mask; }
    quint16 With(int word, int value) const { return (word & ~(mask << shift)) | ((value & mask) << shift); }
};

constexpr BitField PeriodField{11, 0x1F};
// N takes the top seven bits of word1 and M the seven below, bits 2 to 8; bits 0 and 1 belong to
// neither.
constexpr BitField NField{9, 0x7F};
constexpr BitField MField{2, 0x7F};

// A yearly weekday rule keeps two values in M, and has no room there for the usual mark of "last".
constexpr BitField YearlyMonthField{0, 0x0F};
constexpr BitField YearlyOccurrenceField{4, 0x07};
// Three bits hold at most 7, so RecurrencePattern::Last (99) does not fit. A fifth weekday is the
// last one in any month, so 5 can stand for it.
constexpr int YearlyLast = 5;

PeriodClass PeriodOf(RecurrenceKind kind)
{
    switch (kind) {
    case RecurrenceKind::Daily:
    case RecurrenceKind::Weekly:
        return PeriodClass::Weekly;
    case RecurrenceKind::BiWeekly:
        return PeriodClass::BiWeekly;
    case RecurrenceKind::MonthlyDate:
    case RecurrenceKind::MonthlyWeekday:
        return PeriodClass::Monthly;
    case RecurrenceKind::QuarterlyDate:
    case RecurrenceKind::QuarterlyWeekday:
        return PeriodClass::Quarterly;
    case RecurrenceKind::YearlyDate:
    case RecurrenceKind::YearlyWeekday:
        return PeriodClass::Yearly;
    }
    return PeriodClass::None;
}

} // namespace

RecurrenceWords RecurrenceWords::From(const RecurrencePattern& pattern)
{
    RecurrenceWords words;
    words.SetPattern(pattern);
    return words;
}

PeriodClass RecurrenceWords::Period() const
{
    return static_cast<PeriodClass>(PeriodField.Get(word0));
}

int RecurrenceWords::N() const
{
    return NField.Get(word1);
}

int RecurrenceWords::M() const
{
    return MField.Get(word1);
}

void RecurrenceWords::SetPeriod(PeriodClass period)
{
    word0 = PeriodField.With(word0, static_cast<int>(period));
}

void RecurrenceWords::SetN(int value)
{
    word1 = NField.With(word1, value);
}

void RecurrenceWords::SetM(int value)
{
    word1 = MField.With(word1, value);
}

RecurrenceKind RecurrenceWords::Kind() const
{
    switch (Period()) {
    case PeriodClass::Weekly:
        // An empty weekday set counts as daily, just as the full set does.
        return N() == 0 || N() == RecurrencePattern::AllWeekdays ? RecurrenceKind::Daily : RecurrenceKind::Weekly;
    case PeriodClass::BiWeekly:
        return RecurrenceKind::BiWeekly;
    case PeriodClass::Monthly:
        return M() == 0 ? RecurrenceKind::MonthlyDate : RecurrenceKind::MonthlyWeekday;
    case PeriodClass::Quarterly:
        return M() == 0 ? RecurrenceKind::QuarterlyDate : RecurrenceKind::QuarterlyWeekday;
    case PeriodClass::Yearly:
        // A weekday rule has its occurrence from bit 4 up, so from occurrence 1 on M is at least
        // 17 and cannot be taken for a month from 1 to 12.
        return M() <= MonthsPerYear ? RecurrenceKind::YearlyDate : RecurrenceKind::YearlyWeekday;
    default:
        return RecurrenceKind::Daily;
    }
}

RecurrencePattern RecurrenceWords::Pattern() const
{
    const RecurrenceKind kind = Kind();
    switch (kind) {
    case RecurrenceKind::Daily:
        return {.kind = kind, .weekdaySet = RecurrencePattern::AllWeekdays};
    case RecurrenceKind::Weekly:
        return {.kind = kind, .weekdaySet = N()};
    case RecurrenceKind::BiWeekly:
        return {.kind = kind, .weekdaySet = N(), .weekParity = M() != 0};
    case RecurrenceKind::MonthlyDate:
    case RecurrenceKind::QuarterlyDate:
        return {.kind = kind, .day = N()};
    case RecurrenceKind::MonthlyWeekday:
    case RecurrenceKind::QuarterlyWeekday:
        return {.kind = kind, .occurrence = N(), .weekday = M()};
    case RecurrenceKind::YearlyDate:
        return {.kind = kind, .day = N(), .month = M()};
    case RecurrenceKind::YearlyWeekday:
        break;
    }
    // An M of 75 gives occurrence 75 >> 4 = 4 and month 75 & 15 = 11. Occurrences 5 to 7 all read
    // as Last.
    const int occurrence = YearlyOccurrenceField.Get(M());
    return {.kind = kind,
            .occurrence = occurrence >= YearlyLast ? RecurrencePattern::Last : occurrence,
            .weekday = N(),
            .month = YearlyMonthField.Get(M())};
}

void RecurrenceWords::SetPattern(const RecurrencePattern& pattern)
{
    const auto set = [this](int n, int m) {
        SetN(n);
        SetM(m);
    };
    SetPeriod(PeriodOf(pattern.kind));
    switch (pattern.kind) {
    case RecurrenceKind::Daily:
        // M keeps its old value here and for Weekly, as Kind and Pattern ignore it for that
        // period.
        return SetN(RecurrencePattern::AllWeekdays);
    case RecurrenceKind::Weekly:
        return SetN(pattern.weekdaySet);
    case RecurrenceKind::BiWeekly:
        return set(pattern.weekdaySet, pattern.weekParity);
    case RecurrenceKind::MonthlyDate:
    case RecurrenceKind::QuarterlyDate:
        // Kind recognises a date rule by this 0 in M.
        return set(pattern.day, 0);
    case RecurrenceKind::MonthlyWeekday:
    case RecurrenceKind::QuarterlyWeekday:
        return set(pattern.occurrence, pattern.weekday);
    case RecurrenceKind::YearlyDate:
        return set(pattern.day, pattern.month);
    case RecurrenceKind::YearlyWeekday:
        return set(pattern.weekday, YearlyOccurrenceField.With(pattern.month, qMin(pattern.occurrence, YearlyLast)));
    }
}
