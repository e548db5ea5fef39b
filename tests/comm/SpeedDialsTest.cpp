/*
 * Checks that speed dials survive a save and a fresh read, and looks at the raw setting behind
 * them. A slot is stored as name, "#$#" and number under a key that counts from 1.
 */
#include "comm/telephone/SpeedDials.h"
#include "engine/settings/OXInitFile.h"
#include "support/TestEnvironment.h"

namespace {

// Reads through its own OXInitFile, past SpeedDials. Slot 2 is key SpeedDial3, and a key that does
// not exist gives an empty optional.
std::optional<QString> StoredValue(int slot)
{
    OXInitFile settings;
    settings.SelectSection("Speed Dial Section");
    return settings.ReadString(QString("SpeedDial%1").arg(slot + 1));
}

TEST(SpeedDials, NamesAndNumbersComeBackWholeAndAnEmptiedSlotKeepsItsMark)
{
    // "Ann's " and "#$" take 8 characters, so the name is exactly at its limit. Its ending runs
    // into the separator as "#$#$#", and splitting at the first "#$#" would cut the name short.
    const SpeedDial longest{"Ann's " + QString(SpeedDial::MaxNameLength - 8, u'n') + "#$",
                            QString(SpeedDial::MaxNumberLength, u'5')};
    SpeedDials dials;
    dials.Set(0, longest);
    dials.Set(2, {"Lee & Co", "555-0100"});
    ASSERT_OK(dials.Save());
    EXPECT_EQ(StoredValue(2), "Lee & Co#$#555-0100");
    // A slot that was never stored is not written.
    EXPECT_FALSE(StoredValue(1));

    SpeedDials read;
    EXPECT_EQ(read.At(0).name, longest.name);
    EXPECT_EQ(read.At(0).number, longest.number);
    read.Set(2, {});
    ASSERT_OK(read.Save());
    // An emptied slot is stored as the bare separator, unlike slot 1, which has no key at all.
    EXPECT_EQ(StoredValue(2), "#$#");
    EXPECT_TRUE(SpeedDials().At(2).IsEmpty());
    EXPECT_FALSE(StoredValue(1));
}

} // namespace
