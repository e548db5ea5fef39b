/*
 * Opens the modify dialog for the guest user, whose fields are locked, and for a shared category,
 * whose name can be changed but not to blanks.
 */
#include "WhoCatFixture.h"
#include "whocat/items/WhocatModifyDialog.h"

namespace {

using ModifyTest = WhoCatFixture;

TEST_F(ModifyTest, OnlyTheGuestKeepsItsNameAndNoItemTakesABlankOne)
{
    WhocatModifyDialog guest(nullptr, OXWhoCatItem::OfUser(GuestUser));
    Activate(guest);
    for (const char* control : {"name", "description", "mailName", "choose"})
        EXPECT_FALSE(IsEnabled(guest, control)) << control;
    EXPECT_EQ(TextOf(guest, "description"), "Guest");

    // The first slot of every other table is an item like any other.
    ASSERT_EQ(smiles.slot, GuestUser);
    // Smiles shares its slot number with the guest, so a lock that looked at the number alone
    // would show up here.
    WhocatModifyDialog modify(nullptr, smiles);
    Activate(modify);
    ASSERT_TRUE(IsEnabled(modify, "name"));
    Type(modify, "name", "   ");
    Click(modify, "ok");
    EXPECT_TRUE(modify.isVisible());
    EXPECT_TRUE(db.WhoCat().FindItem(SharedCategories, "Smiles"));

    Type(modify, "name", "Grins");
    Click(modify, "ok");
    EXPECT_FALSE(modify.isVisible());
    EXPECT_EQ(db.WhoCat().GetName(smiles), "Grins");
}

} // namespace
