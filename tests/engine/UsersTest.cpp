/*
 * Checks who may log in, see and manage in a network database with several users. Most tests keep
 * more than one login open on the same files: one login changes a right, and another is asked at
 * once what it may still do. Logins run through a callback of the listener, which a test replaces
 * to answer with passwords of its choice. Refusals are checked by their result and often also by
 * reading the data again, since a refused call must change nothing.
 */
#include "engine/DatabaseSettings.h"
#include "engine/record/UserAccess.h"
#include "engine/settings/Scramble.h"
#include "engine/sql/SqlConnection.h"
#include "engine/whocat/OXWhoCatFilter.h"
#include "os/Files.h"
#include "support/TestUsers.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

/// Whether the bytes hold the password as text, or scrambled, which anyone can undo.
bool Reveals(const QByteArray& bytes, const QString& password)
{
    // The first search is for the exact UTF-8 text. The second reads each byte as one character
    // and ignores case, so a password stored in capitals is found too.
    if (bytes.contains(password.toUtf8()) || QString::fromLatin1(bytes).contains(password, Qt::CaseInsensitive))
        return true;
    // The password as it lies in memory, two bytes for each UTF-16 unit and without the closing
    // zero.
    const QByteArray utf16(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
    if (bytes.contains(utf16))
        return true;
    constexpr int HexDigitsOfAPair = 4;
    // Takes runs of at least eight digits, which is two groups of four. It is static, so the
    // pattern is built once and not again for each file.
    static const QRegularExpression hexRun("[0-9A-Fa-f]{8,}");
    for (const QRegularExpressionMatch& run : hexRun.globalMatch(QString::fromLatin1(bytes))) {
        // Other digits may stand directly before a scrambled password and belong to the same run,
        // so the run is read from its start and again from its third digit.
        for (int offset = 0; offset < HexDigitsOfAPair; offset += 2) {
            if (UnscramblePassword(run.captured().mid(offset)).contains(password))
                return true;
        }
    }
    return false;
}

} // namespace

class UsersTest : public testing::Test {
protected:
    TestDatabase db{DatabaseKind::Network};
    // A copy of the path, for the further logins that tests open on the same files.
    const QString path = db.Path();
    const int ann = AddUser(db, "Ann");
    // Added after Ann, so bob + 1 is a slot without a user; the deletion tests rely on that.
    const int bob = AddUser(db, "Bob");
};

TEST_F(UsersTest, NobodyGetsInWithoutThePassword)
{
    const int carol = AddUser(db, "Carol", "Se7en");
    const EntryId secret = AddEntry(db, EntryType::Note, "The supervisor's");

    // A callback that merely answers Ok has logged nobody in, and Open must refuse in spite of the
    // answer.
    db.listener.login = [](LoginKind, OXDatabase&, const QString&) { return Result::Ok; };
    EXPECT_EQ(db.Open(path, "Carol"), Result::LoginRefused);
    EXPECT_FALSE(ReadFile(path + ".efl")->contains("Se7en"));

    // The tries run in one callback, before anyone is logged in: an unknown name, then the right
    // name with the password in the wrong case. Until a login succeeds the database does not count
    // as open, and its entries cannot be viewed.
    db.listener.login = [&](LoginKind, OXDatabase& database, const QString&) {
        OXUsers& users = database.Users();
        EXPECT_EQ(users.Login("Nobody", {}), Result::NotFound);
        EXPECT_EQ(users.Login("Carol", "se7en"), Result::WrongPassword);
        EXPECT_FALSE(database.IsOpen());
        EXPECT_FALSE(ReadEntry(database, secret).CanView());
        // The case of a user name does not matter, that of the password does. The listener is
        // later told the name as it was stored, "Carol".
        return users.Login("carol", "Se7en");
    };
    ASSERT_OK(db.Open(path));
    EXPECT_EQ(db.CurrentUser(), carol);
    EXPECT_EQ(db.listener.userName, "Carol");
    // Once a user is logged in, Login cannot switch to another one, not even to a user without a
    // password.
    EXPECT_EQ(db.Users().Login("Supervisor", {}), Result::AccessDenied);

    UserRecord record(db);
    ASSERT_OK(record.Lock());
    // The current password is asked for even though the user is already logged in. The right one
    // then lets her remove it, as an ordinary user may do without.
    EXPECT_EQ(record.ChangePassword("guess", {}), Result::WrongPassword);
    EXPECT_OK(record.ChangePassword("Se7en", {}));
    EXPECT_OK(record.WriteChanges());
    EXPECT_FALSE(db.Users().HasPassword(carol));
}

TEST_F(UsersTest, NoFileHoldsAPasswordThatCouldBeRecovered)
{
    const QString loginPassword = "Quokka-Se7en";
    const QString databasePassword = "Wombat-Nine";
    AddUser(db, "Carol", loginPassword);
    // Both kinds of password are set, so the search covers the user's and the database's own.
    ASSERT_OK(ChangeTable(DatabaseSettings(db),
                          [&](auto& settings) { EXPECT_OK(settings.ChangePassword({}, databasePassword)); }));
    // Open asks for each password separately, and the kind tells which one is wanted.
    db.listener.login = [&](LoginKind kind, OXDatabase& database, const QString& user) {
        if (kind == LoginKind::User)
            return database.Users().Login(user, loginPassword);
        return database.Users().CheckDatabasePassword(databasePassword);
    };
    ASSERT_OK(db.Open(path, "Carol"));
    // The search starts after a complete login and close, so it also meets whatever those two
    // steps wrote to disk.
    db.Close();

    // Every file of the test's home: the database, its companions and the settings store.
    int files = 0;
    for (QDirIterator file(qEnvironmentVariable("KELVANE_HOME"), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();) {
        const QByteArray content = ReadFile(file.next()).ValueOr({});
        ++files;
        EXPECT_FALSE(Reveals(content, loginPassword)) << qPrintable(file.filePath());
        EXPECT_FALSE(Reveals(content, databasePassword)) << qPrintable(file.filePath());
    }
    // Without this a search that found no files would pass. At least as many files must have been
    // read as a database has extensions.
    EXPECT_GE(files, std::size(DatabaseFiles::Extensions));
}

TEST_F(UsersTest, TheDatabasePasswordComesFirstAndSurvivesARename)
{
    ASSERT_OK(
        ChangeTable(DatabaseSettings(db), [](auto& settings) { EXPECT_OK(settings.ChangePassword({}, "Open")); }));
    // The password must belong to the database and not to its path, or a renamed database would
    // open without it.
    ASSERT_OK(db.Rename(TestPath("renamed")));
    EXPECT_EQ(db.Open(TestPath("renamed"), "Ann"), Result::LoginRefused);

    db.listener.login = [](LoginKind kind, OXDatabase& database, const QString& user) {
        if (kind == LoginKind::User)
            return database.Users().Login(user, {});
        EXPECT_EQ(database.Users().CheckDatabasePassword("shut"), Result::WrongPassword);
        // The database password ignores case, "OPEN" being accepted for "Open", whereas a user's
        // password does not.
        return database.Users().CheckDatabasePassword("OPEN");
    };
    EXPECT_OK(db.Open(TestPath("renamed"), "Ann"));
}

TEST_F(UsersTest, DamagedSettingsAreNotTakenForAnOpenDoor)
{
    // Leaves settings that cannot be parsed. Falling back to defaults would mean a database
    // without a password, so Open has to report the damage instead.
    ASSERT_OK(db.Sql().Execute("UPDATE stored_records SET content = '{' WHERE kind = ?", RecordKind::Settings));
    EXPECT_EQ(db.Open(path, "Ann"), Result::Damaged);
}

TEST_F(UsersTest, OnlyManagersManage)
{
    // A second login beside the supervisor's. The rights granted below through the first must
    // reach this one without a new login.
    TestDatabase asAnn(path, "Ann");
    KVWhoCatMgr& whoCat = asAnn.WhoCat();
    EXPECT_EQ(DatabaseSettings(asAnn).Lock(), Result::AccessDenied);
    EXPECT_EQ(UserRecord(asAnn, bob).Lock(), Result::AccessDenied);
    EXPECT_EQ(asAnn.DeleteUser(bob, ann), Result::AccessDenied);
    EXPECT_EQ(asAnn.DeleteDatabase(), Result::AccessDenied);
    EXPECT_EQ(whoCat.AddItem({SharedCategories, "Sales"}).Status(), Result::AccessDenied);

    // The right to shared items does not reach users, their passwords or their groups.
    const OXWhoCatItem board = AddWhoCat(db, {.kind = SharedAssigneeGroups, .name = "Board", .isUser = true});
    // Lets Ann add and change shared items. The category refused a moment ago is now accepted,
    // while users and groups of users remain closed to her.
    ASSERT_OK(ChangeTable(KVWhoCatRights(db), [&](auto& rights) { rights.SetCanAddModifyShared(ann, true); }));
    EXPECT_OK(whoCat.AddItem({SharedCategories, "Sales"}).Status());
    EXPECT_EQ(whoCat.AddItem({.kind = SharedAssigneeNames, .name = "Eve", .isUser = true}).Status(),
              Result::AccessDenied);
    EXPECT_EQ(whoCat.SetMembers(board, WhoCatBitSet::OfUser(ann)), Result::AccessDenied);
    // An empty password is a request to clear it, while a record without a password, as in the
    // next attempt, leaves it alone. Both are refused, so neither taking over the account nor a
    // mere rename gets through.
    const WhoCatEditRecord takeover{.kind = SharedAssigneeNames, .name = "Robert", .password = ""};
    EXPECT_EQ(whoCat.ModifyItem(OXWhoCatItem::OfUser(bob), takeover), Result::AccessDenied);
    const WhoCatEditRecord renamed{.kind = SharedAssigneeNames, .name = "Robert"};
    EXPECT_EQ(whoCat.ModifyItem(OXWhoCatItem::OfUser(bob), renamed), Result::AccessDenied);
    EXPECT_EQ(asAnn.Users().GetName(bob), "Bob");
    // Users may still edit their own record, here the description.
    WhoCatEditRecord herself = whoCat.ReadItem(OXWhoCatItem::OfUser(ann));
    herself.description = "Sales";
    EXPECT_OK(whoCat.ModifyItem(OXWhoCatItem::OfUser(ann), herself));

    // Made manager, Ann may do what was refused above, and the same record goes through. The
    // supervisor's password stays out of her reach.
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(ann)); }));
    EXPECT_OK(whoCat.ModifyItem(OXWhoCatItem::OfUser(bob), takeover));
    EXPECT_FALSE(asAnn.Users().MaySetPassword(SupervisorUser));
}

TEST_F(UsersTest, RightsFollowChangesMadeInAnotherLogin)
{
    TestDatabase asAnn(path, "Ann");
    TestDatabase asGuest(path, {});
    const OXWhoCatItem board = AddWhoCat(
        db, {.kind = SharedAssigneeGroups, .name = "Board", .isUser = true, .membership = WhoCatBitSet::OfUser(ann)});
    // Shared with the group and not with Ann herself, so her view of it depends on her membership
    // alone.
    const EntryId minutes = AddEntry(db, EntryType::Note, "Minutes", [&](EntryRecord& record) {
        record.rights.view = Sharing::Shared;
        record.rights.viewUsers = board.AsSet();
    });
    // Changed before the notice is written, because default rights are given to an entry when it
    // is made. The guest sees the notice through them.
    ASSERT_OK(ChangeTable(UserRecord(db),
                          [](auto& user) { EXPECT_OK(user.SetDefaultRights(DefaultRights::ViewableByEveryone)); }));
    const EntryId notice = AddEntry(db, EntryType::Note, "Notice");
    EXPECT_TRUE(ReadEntry(asAnn, minutes).CanView());
    EXPECT_TRUE(ReadEntry(asGuest, notice).CanView());

    // With a user as the item, the set holds the groups that the user belongs to, so an empty set
    // takes Ann out of "Board".
    ASSERT_OK(db.WhoCat().SetMembers(OXWhoCatItem::OfUser(ann), {}));
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [](auto& settings) { settings.SetGuestAccess(GuestAccess::None); }));
    // Neither login was opened again. Both must notice the change on their next read.
    EXPECT_FALSE(ReadEntry(asAnn, minutes).CanView());
    EXPECT_FALSE(ReadEntry(asGuest, notice).CanView());
    EXPECT_EQ(db.Users().FindUser("Guest").Status(), Result::NoDatabaseRights);
}

TEST_F(UsersTest, AUserDecidesWhoMayScheduleThem)
{
    TestDatabase asAnn(path, "Ann");
    EXPECT_TRUE(db.Users().CanSchedule(ann));
    // Ann decides this in her own table; the refusal below applies even to the supervisor.
    ASSERT_OK(ChangeTable(OXScheduleRights(asAnn, ann), [](auto& rights) { rights.Set(SupervisorUser, false); }));

    OXEntry meeting(db);
    meeting.InitNew(EntryType::Schedule);
    meeting.Record().assignees.SetUser(ann);
    EXPECT_EQ(meeting.Write(), Result::AccessDenied);

    const OXWhoCatFilter filter = OXWhoCatFilter::SchedAssignment(db);
    EXPECT_FALSE(filter.Accepts(OXWhoCatItem::OfUser(ann)));
    // The filter hides Ann and lets Bob through. For Bob the first set decides, and being empty it
    // drops him; for Ann, who could not be chosen, the second set decides and keeps her. So
    // nothing and {Ann, Bob} give {Ann}.
    EXPECT_EQ(filter.Merge({}, WhoCatBitSet::OfUser(ann) | WhoCatBitSet::OfUser(bob)), WhoCatBitSet::OfUser(ann));
}

TEST_F(UsersTest, AProxyNeedsAGrantAndCannotExtendIt)
{
    TestDatabase asAnn(path, "Ann");
    TestDatabase asBob(path, "Bob");
    // Sets the grants of the database's current user as a whole, so passing an empty set takes
    // back every earlier one.
    const auto grant = [](OXDatabase& database, const WhoCatBitSet& users) {
        EXPECT_OK(ChangeTable(UserRecord(database), [&](auto& user) { EXPECT_OK(user.SetProxyGrants(users)); }));
    };
    AddWhoCat(asAnn, {PersonalCategories, "Ann's own"});
    OXUsers& users = asBob.Users();
    EXPECT_EQ(users.ProxyLogin("Ann"), Result::AccessDenied);

    grant(asAnn, WhoCatBitSet::OfUser(bob));
    // The supervisor trusts Ann, not Bob. Below, Bob working as Ann must not be able to go on from
    // her to the supervisor.
    grant(db, WhoCatBitSet::OfUser(ann));
    ASSERT_OK(users.ProxyLogin("Ann"));
    // The listener is told both whom Bob works as and who logged in.
    EXPECT_EQ(asBob.listener.userName, "Ann");
    EXPECT_EQ(asBob.listener.loginName, "Bob");
    EXPECT_TRUE(asBob.WhoCat().FindItem(PersonalCategories, "Ann's own"));
    EXPECT_EQ(users.ProxyLogin("Supervisor"), Result::AccessDenied);
    // While Bob works as her, her password and her grants are closed to him; with them he could
    // make his access outlast her permission.
    EXPECT_EQ(UserRecord(asBob).ChangePassword({}, "mine"), Result::AccessDenied);
    EXPECT_EQ(UserRecord(asBob).SetProxyGrants({}), Result::AccessDenied);
    EXPECT_FALSE(users.MaySetPassword(ann));

    ASSERT_OK(users.EndProxy());
    EXPECT_FALSE(asBob.WhoCat().FindItem(PersonalCategories, "Ann's own"));
    ASSERT_OK(users.ProxyLogin("Ann"));
    // Opening the database again ends the proxy, so the new session is Bob's own.
    ASSERT_OK(asBob.Open(path, "Bob"));
    EXPECT_FALSE(users.IsProxy());

    const EntryId annsTask = AddEntry(asAnn, EntryType::Task, "Ann's");
    ASSERT_OK(users.ProxyLogin("Ann"));
    ASSERT_TRUE(ReadEntry(asBob, annsTask).CanView());

    // Taken back while Bob works as her, the grant ends what he may do at once, before anyone ends the session.
    grant(asAnn, {});
    // The grant is looked up afresh, so Bob's session still runs as a proxy but can neither view
    // nor add.
    EXPECT_FALSE(users.IsProxyGranted());
    EXPECT_FALSE(ReadEntry(asBob, annsTask).CanView());
    EXPECT_FALSE(asBob.Access().CanAdd());
    ASSERT_OK(users.EndProxy());
    // Outside a proxy session there is no grant to lose, so the answer is true although Ann has
    // taken hers back.
    EXPECT_TRUE(users.IsProxyGranted());
    EXPECT_EQ(users.ProxyLogin("Ann"), Result::AccessDenied);
}

TEST_F(UsersTest, AUserIsAddedOrChangedWithTheirPasswordOrNotAtAll)
{
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(ann)); }));
    TestDatabase asAnn(path, "Ann");

    // The manager may change the supervisor, but not the supervisor's password.
    WhoCatEditRecord supervisor = asAnn.WhoCat().ReadItem(OXWhoCatItem::OfUser(SupervisorUser));
    supervisor.description = "Owner";
    supervisor.password = "secret";
    // One part of the change is allowed and the other is not, so the whole is refused: the new
    // description must not be stored without the password.
    EXPECT_EQ(asAnn.WhoCat().ModifyItem(OXWhoCatItem::OfUser(SupervisorUser), supervisor), Result::AccessDenied);
    EXPECT_EQ(db.WhoCat().ReadItem(OXWhoCatItem::OfUser(SupervisorUser)).description, "");
    UserRecord supervisorRecord(db, SupervisorUser);
    ASSERT_OK(supervisorRecord.Load());
    EXPECT_FALSE(supervisorRecord.CheckPassword("secret"));

    // Without a password in the record, the same change of description is accepted.
    supervisor.password.reset();
    EXPECT_OK(asAnn.WhoCat().ModifyItem(OXWhoCatItem::OfUser(SupervisorUser), supervisor));
    const WhoCatEditRecord carl{.kind = SharedAssigneeNames, .name = "Carl", .isUser = true, .password = "secret"};
    EXPECT_OK(asAnn.WhoCat().AddItem(carl).Status());
    EXPECT_TRUE(db.Users().HasPassword(*db.Users().FindUser("Carl")));
}

TEST_F(UsersTest, AProxyOfTheManagerManagesNoUsers)
{
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(ann)); }));
    TestDatabase asAnn(path, "Ann");
    ASSERT_OK(
        ChangeTable(UserRecord(asAnn), [&](auto& user) { EXPECT_OK(user.SetProxyGrants(WhoCatBitSet::OfUser(bob))); }));
    const OXWhoCatItem board = AddWhoCat(db, {.kind = SharedAssigneeGroups, .name = "Board", .isUser = true});
    const int dan = AddUser(db, "Dan");
    TestDatabase asBob(path, "Bob");
    ASSERT_OK(asBob.Users().ProxyLogin("Ann"));
    // As Ann's proxy Bob counts as a supervisor for her data, yet managing users is a separate
    // question that is answered with no.
    ASSERT_TRUE(asBob.Users().IsSupervisor());
    EXPECT_FALSE(asBob.Users().MayManageUsers());

    // Working as the manager, Bob sees her data, but gains no power over the users: not even over himself.
    KVWhoCatMgr& whoCat = asBob.WhoCat();
    EXPECT_EQ(whoCat.AddItem({.kind = SharedAssigneeNames, .name = "Carl", .isUser = true}).Status(),
              Result::AccessDenied);
    EXPECT_FALSE(db.WhoCat().FindItem(SharedAssigneeNames, "Carl"));
    EXPECT_EQ(whoCat.ModifyItem(OXWhoCatItem::OfUser(dan), {.kind = SharedAssigneeNames, .name = "Daniel"}),
              Result::AccessDenied);
    // Here Bob tries to put himself into a group, which would give him rights that outlast the
    // proxy session.
    EXPECT_EQ(whoCat.SetMembers(board, WhoCatBitSet::OfUser(bob)), Result::AccessDenied);
    // An error would give the empty set, which differs from NoRight and so fails the check.
    EXPECT_EQ(asBob.WhoCat().CheckItemDeletable(OXWhoCatItem::OfUser(dan)).ValueOr({}),
              DeletionObstacles(DeletionObstacle::NoRight));
    // Nor may he appoint another manager, or change the database's password and who may come in.
    EXPECT_EQ(ChangeTable(DatabaseSettings(asBob), [&](auto& settings) { EXPECT_OK(settings.SetManager(bob)); }),
              Result::AccessDenied);

    ASSERT_OK(asBob.Users().EndProxy());
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(bob)); }));
    // The same call as above, accepted now that Bob is a manager in his own name.
    EXPECT_OK(whoCat.SetMembers(board, WhoCatBitSet::OfUser(bob)));
}

TEST_F(UsersTest, ANewUserInAReusedSlotInheritsNothing)
{
    const WhoCatBitSet justAnn = WhoCatBitSet::OfUser(ann);
    const OXWhoCatItem board =
        AddWhoCat(db, {.kind = SharedAssigneeGroups, .name = "Board", .isUser = true, .membership = justAnn});
    // From here on Ann's slot is entered in several places: the group, the right to shared items,
    // the supervisor's proxy grants and the default assignment. Each is a place where a later user
    // of the slot could inherit something.
    ASSERT_OK(ChangeTable(KVWhoCatRights(db), [&](auto& rights) { rights.SetCanAddModifyShared(ann, true); }));
    ASSERT_OK(ChangeTable(UserRecord(db), [&](auto& user) { EXPECT_OK(user.SetProxyGrants(justAnn)); }));
    ASSERT_OK(ChangeTable(OXScheduleRights(db, SupervisorUser), [&](auto& rights) { rights.Set(bob, false); }));
    ASSERT_OK(db.WhoCat().SetDefaultAssignment(WhoCatFamily::Assignees, justAnn));

    TestDatabase asAnn(path, "Ann");
    const OXWhoCatItem own = AddWhoCat(asAnn, {PersonalCategories, "Ann's own"});
    const EntryId task =
        AddEntry(asAnn, EntryType::Task, "Report", [&](EntryRecord& record) { record.categories = own.AsSet(); });
    // The later login by name alone, as the slot's next user, shows that this password went with
    // her.
    ASSERT_OK(ChangeTable(UserRecord(asAnn), [](auto& user) { EXPECT_OK(user.ChangePassword({}, "pw")); }));

    // A user who is logged in cannot be deleted, so her login is closed before the next attempts.
    EXPECT_EQ(db.DeleteUser(ann, bob), Result::DatabaseInUse);
    asAnn.Close();
    // The heir must exist, and the guest cannot be deleted at all. Both calls are refused before
    // the valid one hands Ann's data to Bob.
    EXPECT_EQ(db.DeleteUser(ann, bob + 1), Result::NotFound);
    EXPECT_EQ(db.DeleteUser(GuestUser, bob), Result::AccessDenied);
    ASSERT_OK(db.DeleteUser(ann, bob));

    // The rest of the test means something only if the new user really gets the freed slot, so
    // this is asserted.
    ASSERT_EQ(AddWhoCat(db, {.kind = SharedAssigneeNames, .name = "Dan", .isUser = true}).slot, ann);
    TestDatabase asDan(path, "Dan");
    EXPECT_FALSE(ReadEntry(asDan, task).CanView());
    EXPECT_FALSE(board.IsIn(asDan.Access().identities));
    EXPECT_FALSE(asDan.WhoCat().MayAddModify(SharedCategories));
    // Ann could schedule the supervisor, as just Bob was shut out above; her successor in the slot
    // does not take that over.
    EXPECT_FALSE(asDan.Users().CanSchedule(SupervisorUser));
    EXPECT_EQ(asDan.Users().ProxyLogin("Supervisor"), Result::AccessDenied);
    EXPECT_EQ(asDan.WhoCat().Table(PersonalCategories).GetCount(), 0);

    TestDatabase asBob(path, "Bob");
    // What was Ann's passes to the heir: Bob is now named as creator of her task, has her right to
    // shared items and takes her place in the default assignment.
    EXPECT_EQ(ReadEntry(asBob, task).GetCreatorName(), "Bob");
    EXPECT_TRUE(asBob.WhoCat().MayAddModify(SharedCategories));
    EXPECT_EQ(db.WhoCat().GetDefaultAssignment(WhoCatFamily::Assignees), WhoCatBitSet::OfUser(bob));
}

TEST_F(UsersTest, TheSupervisorTheGuestAndTheManagerCannotBeDeleted)
{
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(ann)); }));
    AddEntry(db, EntryType::Task, "Bob's", [&](EntryRecord& record) { record.assignees.SetUser(bob); });
    const OXWhoCatItem sales = AddWhoCat(db, {SharedCategories, "Sales"});
    TestDatabase asBob(path, "Bob");

    // Each case names the login that asks, the item and the obstacle expected. Slots one past the
    // last user and the last category are not in use, and a login without the right gets NoRight
    // whatever the item.
    const std::tuple<OXDatabase&, OXWhoCatItem, DeletionObstacles> cases[] = {
        {db, OXWhoCatItem::OfUser(SupervisorUser), DeletionObstacle::Protected},
        {db, OXWhoCatItem::OfUser(GuestUser), DeletionObstacle::Protected},
        {db, OXWhoCatItem::OfUser(ann), DeletionObstacle::Protected},
        {db, OXWhoCatItem::OfUser(bob + 1), DeletionObstacle::NotInUse},
        {db, {SharedCategories, sales.slot + 1}, DeletionObstacle::NotInUse},
        {asBob, OXWhoCatItem::OfUser(ann), DeletionObstacle::NoRight},
        {asBob, sales, DeletionObstacle::NoRight},
    };
    const auto obstaclesTo = [](OXDatabase& database, const OXWhoCatItem& item) {
        const Fallible<DeletionObstacles> found = database.WhoCat().CheckItemDeletable(item);
        // Reports an error by itself, because the empty set returned for it is also the expected
        // answer for Bob below.
        EXPECT_OK(found.Status());
        return found.ValueOr({});
    };
    for (const auto& [database, item, obstacles] : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << item.slot);
        EXPECT_EQ(obstaclesTo(database, item), obstacles);
    }
    // A user's entries go with the user, or pass to an heir, so they are no obstacle.
    EXPECT_EQ(obstaclesTo(db, OXWhoCatItem::OfUser(bob)), DeletionObstacles());
}

TEST_F(UsersTest, NoManagerLogsInWithoutAPassword)
{
    // The engine lets a database be made without passwords, as files of older releases are; nobody manages it
    // until they have chosen one. Its creator, Dana, is its manager beside the supervisor.
    const QString fresh = TestPath("fresh");
    // Made through a temporary database object that is gone after this line, so the login under
    // test starts from a closed database.
    ASSERT_OK(OXDatabase(db.listener).Create(fresh, DatabaseKind::Network, "Dana"));
    const auto loginAs = [&](const QString& user, const QString& firstPassword) {
        // Holds references to the arguments of loginAs, so it is valid just while Open runs in
        // there. Any later Open has to set a login of its own first.
        db.listener.login = [&](LoginKind, OXDatabase& database, const QString&) {
            return database.Users().Login(user, {}, firstPassword);
        };
        return db.Open(fresh);
    };
    for (const QString& manager : {"Supervisor", "Dana"}) {
        // A password of blanks counts as none, so it is refused in the same way as an empty one.
        for (const QString& blank : {"", "   "}) {
            db.listener.login = [&](LoginKind, OXDatabase& database, const QString&) {
                EXPECT_TRUE(database.Users().NeedsFirstPassword(*database.Users().FindUser(manager)));
                EXPECT_EQ(database.Users().Login(manager, {}, blank), Result::PasswordNeeded);
                EXPECT_FALSE(database.Users().IsLoggedIn());
                // Ends the callback with a refusal, having checked that the failed tries logged
                // nobody in.
                return Result::LoginRefused;
            };
            EXPECT_EQ(db.Open(fresh), Result::LoginRefused) << qPrintable(manager);
        }
    }
    ASSERT_OK(loginAs("Dana", "Dana1"));
    const int dana = db.CurrentUser();

    // A manager's password is changed, never cleared, whoever tries.
    for (const QString& blank : {"", "  "}) {
        UserRecord own(db);
        ASSERT_OK(own.Lock());
        EXPECT_EQ(own.ChangePassword("Dana1", blank), Result::PasswordNeeded);
    }
    EXPECT_OK(ChangeTable(UserRecord(db), [](auto& own) { EXPECT_OK(own.ChangePassword("Dana1", "Dana2")); }));
    // Read while Dana is logged in and used later from the supervisor's login, where an empty
    // password asks for hers to be cleared.
    WhoCatEditRecord cleared = db.WhoCat().ReadItem(OXWhoCatItem::OfUser(dana));
    cleared.password = "";
    // The supervisor has no password yet either, so this first login has to choose one as well.
    ASSERT_OK(loginAs("Supervisor", "Super1"));
    EXPECT_EQ(db.WhoCat().ModifyItem(OXWhoCatItem::OfUser(dana), cleared), Result::PasswordNeeded);
    EXPECT_TRUE(db.Users().HasPassword(dana));

    // A user named manager later is asked for one at the first login; an ordinary user may have none, and a password
    // of blanks is none.
    const int eve = AddUser(db, "Eve", "   ");
    EXPECT_FALSE(db.Users().HasPassword(eve));
    // Naming a manager who has no password is accepted. The demand comes at her next login, which
    // fails without a first password and succeeds with one.
    ASSERT_OK(ChangeTable(DatabaseSettings(db), [&](auto& settings) { EXPECT_OK(settings.SetManager(eve)); }));
    EXPECT_EQ(loginAs("Eve", {}), Result::LoginRefused);
    ASSERT_OK(loginAs("Eve", "Eve1"));
    EXPECT_TRUE(db.Users().HasPassword(eve));
}

TEST_F(UsersTest, AFirstPasswordNeverReplacesAnother)
{
    const QString fresh = TestPath("fresh");
    ASSERT_OK(OXDatabase(db.listener).Create(fresh, DatabaseKind::Network));
    // Logs in with no password and offers a first one, which is stored because the supervisor has
    // none so far.
    db.listener.login = [](LoginKind, OXDatabase& database, const QString&) {
        return database.Users().Login("Supervisor", {}, "Abc");
    };
    ASSERT_OK(db.Open(fresh));
    EXPECT_EQ(db.CurrentUser(), SupervisorUser);
    EXPECT_FALSE(db.Users().NeedsFirstPassword(SupervisorUser));
    // The guest of a database has no password and needs none.
    EXPECT_FALSE(db.Users().NeedsFirstPassword(GuestUser));

    // A second login that also found no password, a moment too late, is refused and changes nothing.
    RecordingListener listener;
    OXDatabase other(listener);
    listener.login = [](LoginKind, OXDatabase& database, const QString&) {
        // Offers the same empty password, but by now one exists. The first password offered here
        // must be ignored and not put in place of "Abc".
        return database.Users().Login("Supervisor", {}, "Xyz");
    };
    EXPECT_EQ(other.Open(fresh), Result::LoginRefused);
    // Read through the first login, to see what is really stored after the refusal.
    UserRecord supervisor(db, SupervisorUser);
    ASSERT_OK(supervisor.Load());
    EXPECT_TRUE(supervisor.CheckPassword("Abc"));
    EXPECT_FALSE(supervisor.CheckPassword("Xyz"));
}
