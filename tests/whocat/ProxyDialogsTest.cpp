/*
 * Checks through scripted dialogs that proxy grants are stored once the user's record can be
 * locked, and that a proxy login without a selection changes nothing.
 */
#include "WhoCatFixture.h"
#include "engine/whocat/UserRecord.h"
#include "whocat/access/OXProxyGrantRevokeDlg.h"
#include "whocat/access/OXProxyLoginDlg.h"

#include <QListWidget>

namespace {

using ProxyDialogsTest = WhoCatFixture;

TEST_F(ProxyDialogsTest, GrantsAreStoredOnlyOnceTheUsersRecordIsFree)
{
    TestDatabase elsewhere(db.Path(), "Supervisor");
    UserRecord held(elsewhere);
    // A second session holds the Supervisor's record, so the first OK must fail.
    ASSERT_OK(held.Lock());
    script.ExpectDialog("Grant/Revoke Proxy Rights", [&](QDialog& dialog) {
        EXPECT_THAT(LinesOf(dialog, "list"), ElementsAre("Ann", "Bob", "Supervisor"));
        ClickLine(dialog, "list", "Bob");
        script.ExpectMessage("Another user's activity");
        Click(dialog, "ok");
        EXPECT_TRUE(db.Users().Record().GetProxyGrants().IsEmpty());
        // Gives up the lock while the dialog is still open; the second OK then stores Bob without
        // choosing him again.
        held.DiscardChanges();
        Click(dialog, "ok");
    });
    EXPECT_TRUE(OXProxyGrantRevokeDlg(nullptr).Execute());
    EXPECT_EQ(db.Users().Record().GetProxyGrants(), WhoCatBitSet::OfUser(bob));
}

TEST_F(ProxyDialogsTest, OkWithoutAChosenUserStartsNoSession)
{
    // Ann grants Bob her rights, so the list has someone to offer.
    ASSERT_OK(ChangeTable(UserRecord(WorkAs("Ann")),
                          [&](auto& user) { EXPECT_OK(user.SetProxyGrants(WhoCatBitSet::OfUser(bob))); }));
    OXDatabase& asBob = WorkAs("Bob");
    script.ExpectDialog("Proxy Login", [](QDialog& dialog) {
        EXPECT_TRUE(Find<QListWidget>(dialog, "list").selectedItems().isEmpty());
        Click(dialog, "ok");
    });
    EXPECT_FALSE(ToggleProxySession(nullptr));
    EXPECT_EQ(asBob.CurrentUser(), bob);
}

} // namespace
