// Dialogs show what the engine formats and then parse it, so every such text must read back as the same value.
#include "controls/parser/ValueParser.h"
#include "engine/format/Formatting.h"
#include "support/TestEnvironment.h"

namespace {

class FormatRoundTrip : public testing::TestWithParam<FormatLocale> {
protected:
    FormatRoundTrip() { FormatLocale::SetCurrent(GetParam()); }
    ~FormatRoundTrip() override { FormatLocale::SetCurrent({}); }

    static ParsedValue Parse(EditValueKind kind, const QString& text)
    {
        const ParsedValue value = ParseDateTimeText(kind, text, {.allowEmpty = true}, CurrentParseContext());
        EXPECT_TRUE(value) << text.toStdString();
        return value;
    }
};

TEST_P(FormatRoundTrip, Dates)
{
    for (const DateStyle style : {DateStyle::Numeric, DateStyle::MonthName, DateStyle::WithWeekday}) {
        for (int days = 0; days < 366; ++days) {
            const PackedDateTime date = PackedDateTime(1928, 1, 1, TestNow.Minute()).AddDays(days);
            ASSERT_EQ(Parse(EditValueKind::Date, FormatDate(date, style)).date, date);
        }
        EXPECT_EQ(Parse(EditValueKind::Date, FormatDate({}, style)).result, ParseResult::Empty);
    }
}

TEST_P(FormatRoundTrip, Times)
{
    for (int minute = 0; minute <= MinutesPerDay; ++minute) {
        const ParsedValue value = Parse(EditValueKind::Time, FormatTimeOfDay(minute));
        ASSERT_EQ(value.result, ParseResult::TimeOfDay) << minute;
        ASSERT_EQ(value.number, minute);
    }
    EXPECT_EQ(Parse(EditValueKind::Time, FormatTimeOfDay(NoTime)).result, ParseResult::Empty);
}

TEST_P(FormatRoundTrip, LengthsAndMoney)
{
    for (const int minutes : {0, 1, 12, 59, 60, 61, 90, 720, 1440, 59'999})
        EXPECT_EQ(Parse(EditValueKind::Duration, FormatDuration(minutes)).interval.amount, minutes * TenthsPerMinute);
    for (const int tenths : {0, 1, 125, 599, 600, 605, 9999, 10'001, 599'990, 1'440'000})
        EXPECT_EQ(Parse(EditValueKind::Duration, FormatFixedPoint(tenths)).interval.amount, tenths);
    for (const qint64 hundredths : {0, 5, 1250, 123'456'789})
        EXPECT_EQ(Parse(EditValueKind::Amount, FormatMoney(hundredths)).number, hundredths * 10);
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatRoundTrip,
                         testing::Values(FormatLocale{}, FormatLocale{true, false, {"€", u',', true}}),
                         [](const auto& info) { return info.param.monthFirst ? "American" : "European"; });

} // namespace
