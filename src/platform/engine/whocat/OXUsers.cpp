/*
 * Takes a user through the stages of opening a database and then answers who they are and what
 * they may do. Admit starts the sequence and Ask hands each question to the listener, whose calls
 * to CheckDatabasePassword and Login move m_stage forward. m_trueUser is who logged in and
 * m_currentUser is whom they act as; ProxyLogin changes only the second. Grants are judged against
 * the true user, and Access judges them again each time, so a proxy's rights can end in
 * mid-session.
 */
#include "engine/whocat/OXUsers.h"

#include "engine/KVDBListener.h"
#include "engine/OXDatabase.h"
#include "engine/record/UserAccess.h"
#include "engine/tables/StoredTables.h"
#include "engine/whocat/KVWhoCatMgr.h"

OXUsers::OXUsers(OXDatabase& database)
    : m_database(database)
    , m_record(database, GuestUser)
{
}

QString OXUsers::CurrentUserName() const
{
    return NameOf(m_currentUser);
}

QString OXUsers::NameOf(int user) const
{
    // In a single-user database the given name, if there is one, stands for whichever user is
    // asked about.
    return m_database.IsNetwork() || m_givenName.isEmpty() ? GetName(user) : m_givenName;
}

const UserRecord& OXUsers::Record() const
{
    return m_database.Tables().Current(m_record);
}

UserAccess OXUsers::Access() const
{
    // Before the login is complete, access is that of a guest with no identities.
    if (!IsLoggedIn())
        return {.user = GuestUser, .identities = {}, .network = true};
    if (!m_database.IsNetwork())
        return {};

    // A right that was taken away elsewhere ends now. If the file cannot be read, neither can its entries.
    static_cast<void>(m_database.Tables().Refresh());
    // The proxy keeps its identity when the grant has gone, but gets no more access than someone
    // who is not logged in.
    if (!GrantStands())
        return {.user = GuestUser, .identities = {}, .network = true};
    const WhoCatBitSet self = WhoCatBitSet::OfUser(m_currentUser);
    const GuestAccess guests = m_database.Settings().GetGuestAccess();
    // The identities are the user and the groups the user belongs to, so whatever names a group
    // reaches its members too.
    return {.user = m_currentUser,
            .identities = self | m_database.WhoCat().GroupsOf(WhoCatFamily::Assignees, self),
            .network = true,
            .guestsView = guests != GuestAccess::None,
            .guestsWrite = guests == GuestAccess::Write};
}

bool OXUsers::IsManager(int user) const
{
    return user == SupervisorUser || user == m_database.Settings().GetManager();
}

bool OXUsers::CanSchedule(int user) const
{
    OXScheduleRights rights(m_database, user);
    // If the rights cannot be read, the answer is no.
    return rights.Load() == Result::Ok && rights.Has(m_currentUser);
}

bool OXUsers::MaySetPassword(int user) const
{
    if (IsProxy())
        return false;
    // Everyone but the guest sets their own password. The guest's can be set only by the
    // supervisor, through the last test.
    if (user == m_currentUser)
        return user != GuestUser;
    return IsSupervisor() && user != SupervisorUser;
}

WhoCatBitSet OXUsers::AllUsers() const
{
    return m_database.WhoCat().Table(SharedAssigneeNames).UserBits();
}

std::vector<int> OXUsers::ListUsers() const
{
    std::vector<int> users;
    // Going through ItemsOf puts the users in the order of their names, not of their slots.
    for (const OXWhoCatItem& item : m_database.WhoCat().ItemsOf(WhoCatFamily::Assignees, AllUsers()))
        users.push_back(item.slot);
    return users;
}

QString OXUsers::GetName(int user) const
{
    return m_database.WhoCat().GetName(OXWhoCatItem::OfUser(user));
}

QString OXUsers::GetMailName(int user) const
{
    UserRecord record(m_database, user);
    return record.Load() == Result::Ok ? record.GetMailName() : QString();
}

Fallible<int> OXUsers::FindUser(const QString& name) const
{
    KV_TRY(m_database.Tables().Refresh());
    // A blank name means the guest. The table also holds resources, so a name that is found must
    // still prove to be a user's.
    const std::optional<int> user =
        name.trimmed().isEmpty() ? GuestUser : m_database.WhoCat().Table(SharedAssigneeNames).FindSlot(name);
    if (!user || !IsUser(*user))
        return Result::NotFound;
    if (user == GuestUser && m_database.Settings().GetGuestAccess() == GuestAccess::None)
        return Result::NoDatabaseRights;
    return *user;
}

bool OXUsers::HasPassword(int user) const
{
    UserRecord record(m_database, user);
    // A record that cannot be read counts as having a password, so that NeedsFirstPassword does
    // not ask for a new one because of a read error.
    return record.Load() != Result::Ok || record.HasPassword();
}

Result OXUsers::CheckDatabasePassword(const QString& password)
{
    DatabaseSettings settings(m_database);
    KV_TRY(settings.Load());
    if (!settings.CheckPassword(password))
        return Result::WrongPassword;
    // Only the opening sequence moves on. A check made at a later stage leaves the stage alone.
    if (m_stage == Stage::DatabasePassword)
        m_stage = Stage::UserLogin;
    return Result::Ok;
}

bool OXUsers::MustHavePassword(int user) const
{
    return m_database.IsNetwork() && IsManager(user);
}

bool OXUsers::NeedsFirstPassword(int user) const
{
    return MustHavePassword(user) && !HasPassword(user);
}

Result OXUsers::Login(const QString& name, const QString& password, const QString& firstPassword)
{
    if (m_stage != Stage::UserLogin || !m_database.IsNetwork())
        return Result::AccessDenied;
    const Fallible<int> user = FindUser(name);
    KV_TRY(user.Status());
    UserRecord record(m_database, *user);
    KV_TRY(record.Load());
    if (!record.CheckPassword(password))
        return Result::WrongPassword;
    // A password of blanks that an older release stored is none, and matches only blanks.
    const bool needsFirst = MustHavePassword(*user) && (!record.HasPassword() || PasswordHash::IsBlank(password));
    // The stage is still UserLogin here, so the caller can ask for a first password and call Login
    // again with it.
    if (needsFirst && PasswordHash::IsBlank(firstPassword))
        return Result::PasswordNeeded;
    SetIdentity(Stage::LoggedIn, *user, *user);
    if (!needsFirst)
        return Result::Ok;

    // Only the user's own login may store the user's record.
    const Result stored = StoreFirstPassword(password, firstPassword);
    // Undoes the login, since a manager or supervisor may not go on without a password. The stage
    // returns to UserLogin, so another attempt is possible.
    if (stored != Result::Ok)
        SetIdentity(Stage::UserLogin, GuestUser, GuestUser);
    return stored;
}

Result OXUsers::StoreFirstPassword(const QString& oldPassword, const QString& password)
{
    UserRecord record(m_database);
    // The lock comes before the change, so the old password is tested while no one else can alter
    // the record.
    KV_TRY(record.Lock());
    // Another login may have given the password meanwhile; that one stands.
    KV_TRY(record.ChangePassword(oldPassword, password));
    return record.WriteChanges();
}

Result OXUsers::ProxyLogin(const QString& name)
{
    if (!IsLoggedIn() || !m_database.IsNetwork())
        return Result::AccessDenied;
    const Fallible<int> user = FindUser(name);
    // To someone already logged in, a guest account that is closed is simply a switch that is
    // refused.
    KV_TRY(user.Status() == Result::NoDatabaseRights ? Result::AccessDenied : user.Status());
    UserRecord record(m_database, *user);
    KV_TRY(record.Load());

    // Going back to oneself needs no grant. Grants do not chain: if user 5 acts for 7, and 9 has
    // granted 7 but not 5, the switch to 9 is refused.
    if (*user != m_trueUser && !Grants(*user, record))
        return Result::AccessDenied;
    return SwitchUser(*user);
}

bool OXUsers::IsProxyGranted() const
{
    static_cast<void>(m_database.Tables().Refresh());
    return GrantStands();
}

bool OXUsers::GrantStands() const
{
    // The user acted for may have been deleted since the switch, which ends the grant as surely as
    // its withdrawal.
    return !IsProxy() || (IsUser(m_currentUser) && Grants(m_currentUser, Record()));
}

bool OXUsers::Grants(int user, const UserRecord& record) const
{
    const bool openToAnyone = user == GuestUser && !record.HasPassword();
    return openToAnyone || record.GetProxyGrants().HasUser(m_trueUser);
}

Result OXUsers::SwitchUser(int user)
{
    // Like a missing grant, this is a switch that does not take place.
    if (user == m_currentUser)
        return Result::AccessDenied;
    SetIdentity(Stage::LoggedIn, m_trueUser, user);
    // Announced after the identity is set, so that whoever hears of it already finds the new user.
    m_database.AnnounceUser();
    return Result::Ok;
}

Result OXUsers::Admit(const QString& proposedName, const QString& ownName)
{
    LogOut();
    // Read apart from the read-only copy, which would take a damaged record for one without a password.
    DatabaseSettings settings(m_database);
    KV_TRY(settings.Load());
    KV_TRY(m_database.Tables().Refresh());

    // The database password comes before the user login, and each is asked only where it applies.
    // A single-user database without a password asks nothing and logs its user in as the
    // supervisor.
    if (settings.HasPassword())
        KV_TRY(Ask(Stage::DatabasePassword, proposedName));
    if (settings.IsNetwork())
        return Ask(Stage::UserLogin, proposedName);
    m_givenName = ownName;
    SetIdentity(Stage::LoggedIn, SupervisorUser, SupervisorUser);
    return Result::Ok;
}

Result OXUsers::Ask(Stage stage, const QString& proposedName)
{
    m_stage = stage;
    const LoginKind kind = stage == Stage::UserLogin ? LoginKind::User : LoginKind::DatabasePassword;
    const Result answer = m_database.Listener().AskLogin(kind, m_database, proposedName);
    // An Ok from the listener is not enough: the stage must have moved on, which happens only when
    // a password check or login succeeded in between. The comparison needs the stages declared in
    // the order they are passed through.
    return answer == Result::Ok && m_stage > stage ? Result::Ok : Result::LoginRefused;
}

void OXUsers::SetIdentity(Stage stage, int trueUser, int currentUser)
{
    m_stage = stage;
    m_trueUser = trueUser;
    m_currentUser = currentUser;
    // Comes last, so that what the tables read from here on is read for the new user.
    m_database.Tables().Forget();
}
