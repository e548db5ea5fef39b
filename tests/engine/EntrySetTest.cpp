/*
 * Checks that a set of entry ids stays ascending and free of repeats, whether built by adding,
 * from a list or from a vector.
 */
#include "engine/record/OXEntrySet.h"

#include <gtest/gtest.h>

namespace {

std::vector<EntryId> Walk(const OXEntrySet& set)
{
    return {set.begin(), set.end()};
}

TEST(EntrySet, HoldsEachIdOnceInAscendingOrderHoweverTheyCome)
{
    OXEntrySet added;
    for (const EntryId id : {5, 9, 2, 9, 7, 1, 5, 12})
        added.Add(id);
    EXPECT_EQ(Walk(added), (std::vector<EntryId>{1, 2, 5, 7, 9, 12}));
    EXPECT_EQ(added, OXEntrySet(std::vector<EntryId>{12, 9, 7, 5, 2, 1, 9}));
    EXPECT_EQ(added, (OXEntrySet{1, 2, 5, 7, 9, 12}));
    EXPECT_EQ(added.Count(), 6);

    // Ids 4 and 13 were never added, so removing them has to change nothing.
    for (const EntryId id : {1, 7, 12, 4, 13})
        added.Remove(id);
    EXPECT_EQ(Walk(added), (std::vector<EntryId>{2, 5, 9}));
    for (const EntryId id : {0, 1, 3, 4, 6, 7, 8, 10, 12, 13})
        EXPECT_FALSE(added.Contains(id)) << id;
    for (const EntryId id : {2, 5, 9})
        EXPECT_TRUE(added.Contains(id)) << id;
}

} // namespace
