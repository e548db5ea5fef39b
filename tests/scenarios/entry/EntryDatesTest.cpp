#include "EntryScenario.h"

#include "support/TestDatabase.h"

namespace {

using EntryDates = EntryScenario;

} // namespace

TEST_F(EntryDates, AnAppointmentLeftOnOneDayKeepsItsTimes)
{
    const EntryId id = AddSchedule(Database(), "Review", March(20, 9), 90);
    OXEntryModify& dialog = Modify(id);
    Expect("Multi-day Event", {"ok"});
    Perform(dialog, {"date:3/24/2026", "multiDay"});
    EXPECT_TRUE(Find(dialog, "begin").isVisible());
    const EntryRecord stored = Stored(Save(dialog));
    EXPECT_EQ(stored.entryDate, March(24, 9));
    EXPECT_EQ(stored.duration, DurationWord::OfMinutes(90));
}
