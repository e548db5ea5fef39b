/*
 * Checks rules for the listed users and groups without assuming which accounts the machine has.
 */
#include "drivers/NameService.h"
#include "support/TestEnvironment.h"

namespace {

TEST(NameServiceTest, ServiceAccountsAreLeftOutAndGroupsHoldOnlyListedUsers)
{
    const NetworkNames names = ReadNetworkNames();
    QStringList users;
    for (const NetworkName& user : names.users)
        users.append(user.name);
    EXPECT_FALSE(users.contains("root") || users.contains("nobody"));
    for (const NetworkName& group : names.groups) {
        EXPECT_THAT(group.members, testing::IsSubsetOf(users));
        // A group whose one member is the user of the same name must not be listed.
        EXPECT_NE(group.members, QStringList{group.name});
    }
}

} // namespace
