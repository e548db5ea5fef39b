/*
 * Checks how a stored telephone number becomes the text that is dialled. Rules() supplies one
 * fixed set of dialling rules, and the table of DialCase rows runs BuildDialString with them over
 * the Com1 method. Two separate tests cover the Tapi method and SplitAreaCode, which finds the
 * area code on its own.
 */
#include "comm/telephone/DialString.h"
#include "support/TestEnvironment.h"
#include "ui/KVPreferences.h"

namespace {

struct DialCase {
    const char* number;
    int dialCode;
    bool includeAreaCode;
    const char* dialled;
};

// A null QString from codeText means the code has no text. Code 2 ends up there, so 555-0100 is
// dialled with nothing in front.
DialRules Rules(bool includeAreaCode, DialMethod method = DialMethod::Com1)
{
    return {.method = method,
            .localAreaCode = "206",
            .includeAreaCode = includeAreaCode,
            .defaultDialCode = 5,
            .codeText = [](int code) {
                switch (code) {
                case 5:
                    return QString("9,");
                case 6:
                    // The caret marks the place of the number: "9," goes before it and ",1234"
                    // after it, giving 9,555-0100,1234.
                    return QString("9,^,1234");
                case 7:
                    // This text already ends in the long-distance 1, so (503) 555-0100 must not
                    // get a second one.
                    return QString("9, 1");
                default:
                    return QString();
                }
            }};
}

class DialStringTest : public testing::TestWithParam<DialCase> {};

TEST_P(DialStringTest, BuildsWhatTheLineDials)
{
    const DialCase& given = GetParam();
    EXPECT_EQ(BuildDialString(given.number, given.dialCode, Rules(given.includeAreaCode)), given.dialled);
}

// Code 0 selects defaultDialCode, here 5, hence the "9,". A leading + becomes 011 for a foreign
// country, so +44 with code 5 gives 9,01144, while +1 merely loses its plus sign. A local area
// code, or 000, is dropped.
INSTANTIATE_TEST_SUITE_P(Numbers, DialStringTest,
                         testing::Values(
                             // The default code is code 5; 255 is none.
                             DialCase{"555-0100", 0, false, "9,555-0100"}, DialCase{"555-0100", 255, false, "555-0100"},
                             DialCase{"555-0100", 255, true, "1206555-0100"},
                             DialCase{"(206) 555-0100", 255, false, "555-0100"},
                             DialCase{"000 555 0100", 255, false, "555 0100"},
                             // Another area: long distance, unless the dial code dials it already.
                             DialCase{"(503) 555-0100", 255, false, "1(503) 555-0100"},
                             DialCase{"(503) 555-0100", 7, false, "9, 1(503) 555-0100"},
                             DialCase{"1 503 555 0100", 255, false, "1 503 555 0100"},
                             DialCase{"+1 503 555 0100", 255, false, "1503 555 0100"},
                             DialCase{"+44 20 7946 0000", 5, false, "9,01144 20 7946 0000"},
                             // Nothing after a ':' is dialled; what follows a '^' comes after the number.
                             DialCase{"555-0100:ask for Ann", 255, false, "555-0100"},
                             DialCase{"555-0100", 6, false, "9,555-0100,1234"},
                             // The shared codes 1 to 4 give nothing where the rules have none.
                             DialCase{"555-0100", 2, false, "555-0100"}));

TEST(DialRules, TheTelephonyServiceGetsAnInternationalNumberAsStored)
{
    // Tapi gets the number with its plus sign and without code 5's "9,", but the note after the
    // colon is still cut off.
    EXPECT_EQ(BuildDialString("+44 20 7946 0000:office", 5, Rules(false, DialMethod::Tapi)), "+44 20 7946 0000");
}

TEST(DialRules, AreaCodesAreFoundAfterTheLongDistanceDigitAndCountedAfterPauses)
{
    const AreaCodeSplit national = SplitAreaCode("1-503-555-0100", "206");
    EXPECT_TRUE(national.longDistance);
    EXPECT_EQ(national.areaCode, "503");
    EXPECT_EQ(national.rest, "555-0100");

    // Ten digits in all, but never ten without a pause: no area code of its own.
    const AreaCodeSplit paused = SplitAreaCode("9,555-0100,12", "206");
    // The digits number 1 + 7 + 2 = 10, but the commas split them into runs too short to hold an
    // area code. The fallback 206 is returned and the text stays whole in rest.
    EXPECT_EQ(paused.areaCode, "206");
    EXPECT_EQ(paused.rest, "9,555-0100,12");
}

} // namespace
