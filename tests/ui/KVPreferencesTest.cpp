/*
 * Checks how preferences are kept, by changing the store, reloading and reading them back through
 * the getters.
 */
#include "ui/KVPreferences.h"
#include "engine/settings/OXInitFile.h"
#include "os/ProfileFile.h"
#include "support/TestEnvironment.h"

TEST(KVPreferences, SavedOptionsComeBackAndLeaveOtherChangesAlone)
{
    QFont font("Liberation Serif", 13);
    Preferences().SetMonthlyFont(font);
    Preferences().SetFirstDayOfWeek(Weekday::Monday);
    Preferences().SetErrorBell(false);
    for (int rate = 1; rate <= 12; ++rate)
        Preferences().AddMileageRate(rate);
    // Ten rates are kept, the newest first, so 1 to 12 leave 12 down to 3. Adding 5 again moves it
    // to the front and does not list it twice.
    Preferences().AddMileageRate(5);
    // Written past the preferences object, to show that the Save below leaves a setting alone that
    // it did not change.
    ASSERT_OK(WriteSettingString("Dialer", "LocalAreaCode", "415"));
    ASSERT_OK(Preferences().Save());

    ReloadPreferences();
    EXPECT_EQ(Preferences().GetMonthlyFont().toString(), font.toString());
    EXPECT_EQ(Preferences().GetFirstDayOfWeek(), Weekday::Monday);
    EXPECT_FALSE(Preferences().GetErrorBell());
    EXPECT_THAT(Preferences().GetMileageRates(), testing::ElementsAre(5, 12, 11, 10, 9, 8, 7, 6, 4, 3));
    EXPECT_EQ(Preferences().GetLocalAreaCode(), "415");
}

TEST(KVPreferences, NonsenseInTheStoreGivesTheDefaults)
{
    ASSERT_OK(WriteSettingString("Preferences", "FirstWorkDay", "9"));
    ASSERT_OK(WriteSettingString("Preferences", "BusinessDayStart", "1300"));
    ReloadPreferences();
    EXPECT_EQ(Preferences().GetFirstWorkDay(), Weekday::Monday);
    // Only the order of the two is checked, so the test does not depend on the default hours.
    EXPECT_LT(Preferences().GetBusinessDayStart(), Preferences().GetBusinessDayEnd());
}

TEST(KVPreferences, TheProfileFileOverridesTheLocale)
{
    // Both are checked before the profile is written, so that the later values show a change.
    EXPECT_FALSE(Preferences().Get24HourClock());
    EXPECT_TRUE(Preferences().GetMonthFirstDates());
    ASSERT_OK(ProfileFile::System().WriteString("Intl", "iTime", "1"));
    ASSERT_OK(ProfileFile::System().WriteString("Intl", "iDate", "1"));
    ReloadPreferences();
    EXPECT_TRUE(Preferences().Get24HourClock());
    EXPECT_FALSE(Preferences().GetMonthFirstDates());
}
