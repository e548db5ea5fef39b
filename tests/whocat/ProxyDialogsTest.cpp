#include "WhoCatFixture.h"
#include "engine/users/UserRecord.h"
#include "whocat/access/OXProxyGrantRevokeDlg.h"

namespace {

using ProxyDialogsTest = WhoCatFixture;

TEST_F(ProxyDialogsTest, GrantsAreStoredOnlyOnceTheUsersRecordIsFree)
{
    TestDatabase elsewhere(db.Path(), "Supervisor");
    UserRecord held(elsewhere);
    ASSERT_OK(held.Lock());
    script.ExpectDialog("Grant/Revoke Proxy Rights", [&](QDialog& dialog) {
        EXPECT_THAT(LinesOf(dialog, "list"), ElementsAre("Ann", "Bob", "Supervisor"));
        ClickLine(dialog, "list", "Bob");
        script.ExpectMessage("Another user's activity");
        Click(dialog, "ok");
        EXPECT_TRUE(db.Users().Record().GetProxyGrants().IsEmpty());
        held.DiscardChanges();
        Click(dialog, "ok");
    });
    EXPECT_TRUE(OXProxyGrantRevokeDlg(nullptr).Execute());
    EXPECT_EQ(db.Users().Record().GetProxyGrants(), WhoCatBitSet::OfUser(bob));
}

} // namespace
