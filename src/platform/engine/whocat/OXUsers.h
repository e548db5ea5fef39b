// The users of a database, and which of them this program is working as.
#pragma once

#include "engine/whocat/KVWhoCatRights.h"
#include "engine/whocat/OXScheduleRights.h"
#include "engine/whocat/UserRecord.h"

struct UserAccess;

namespace text {
inline constexpr char Supervisor[] = "Supervisor";
inline constexpr char Guest[] = "Guest";
} // namespace text

/// A user is a slot of the shared assignee names. In a single-user database everyone is the supervisor.
class OXUsers {
public:
    explicit OXUsers(OXDatabase& database);

    /// Until someone has logged in, this is a guest without any rights.
    int CurrentUser() const { return m_currentUser; }
    QString CurrentUserName() const;
    /// The current user's record and options. To change them, use a working copy of UserRecord.
    const UserRecord& Record() const;
    const UserOptions& Options() const { return Record().Options(); }
    UserAccess Access() const;

    /// The supervisor and the database manager.
    bool IsManager(int user) const;
    bool IsSupervisor() const { return IsManager(m_currentUser); }
    /// Users, their groups and what they may do are managed only by a manager who logged in as one. A proxy session
    /// lends the data of the user worked as, not the power over the others.
    bool MayManageUsers() const { return IsSupervisor() && !IsProxy(); }
    bool CanSchedule(int user) const;
    /// Whether the current user may set that user's password without knowing the old one.
    bool MaySetPassword(int user) const;

    WhoCatBitSet AllUsers() const;
    bool IsUser(int slot) const { return AllUsers().HasUser(slot); }
    /// In the order of their names.
    std::vector<int> ListUsers() const;
    QString GetName(int user) const;
    QString GetMailName(int user) const;
    /// Gives NotFound, or NoDatabaseRights for the guest of a database that admits none. An empty name is the guest's.
    Fallible<int> FindUser(const QString& name) const;
    bool HasPassword(int user) const;

    /// A manager of a network database manages every user, so a manager's account may not stay open to anyone: its
    /// password can be changed, never cleared.
    bool MustHavePassword(int user) const;
    /// A manager without a password yet, as the supervisor of an older file or a user named manager later: the login
    /// asks for one.
    bool NeedsFirstPassword(int user) const;

    /// These two answer KVDBListener::AskLogin. They give WrongPassword, or what FindUser gives, and then change
    /// nothing. `firstPassword` becomes the password of a user who NeedsFirstPassword, or of a manager whose stored
    /// password is blanks (as an older release kept), in the same step as the login; without one, such a user is
    /// refused with PasswordNeeded.
    Result CheckDatabasePassword(const QString& password);
    Result Login(const QString& name, const QString& password, const QString& firstPassword = {});
    bool IsLoggedIn() const { return m_stage == Stage::LoggedIn; }

    bool IsProxy() const { return m_currentUser != m_trueUser; }
    /// Who logged in, whomever they are working as.
    int TrueUser() const { return m_trueUser; }
    QString TrueUserName() const { return NameOf(m_trueUser); }
    /// Works as another user, who must have granted it (AccessDenied). One's own name ends the proxy session.
    /// A grant taken back during the session ends every right of the session at once.
    Result ProxyLogin(const QString& name);
    Result EndProxy() { return SwitchUser(m_trueUser); }
    /// Whether the user worked as still grants it; always true outside a proxy session.
    bool IsProxyGranted() const;

private:
    friend class OXDatabase;

    enum class Stage { Closed, DatabasePassword, UserLogin, LoggedIn };

    /// Asks the listener for whatever the database needs, and makes sure that it was given.
    Result Admit(const QString& proposedName, const QString& ownName);
    QString NameOf(int user) const;
    Result Ask(Stage stage, const QString& proposedName);
    Result SwitchUser(int user);
    /// For the logged-in user, who has none yet, or one of blanks: `oldPassword` as the login matched it.
    Result StoreFirstPassword(const QString& oldPassword, const QString& password);
    /// Whether the one who logged in may work as that user.
    bool Grants(int user, const UserRecord& record) const;
    /// IsProxyGranted, as the tables were last read.
    bool GrantStands() const;
    void SetIdentity(Stage stage, int trueUser, int currentUser);
    void LogOut() { SetIdentity(Stage::Closed, GuestUser, GuestUser); }

    OXDatabase& m_database;
    Stage m_stage = Stage::Closed;
    int m_currentUser = GuestUser;
    int m_trueUser = GuestUser;
    /// The name under which a single-user database was opened.
    QString m_givenName;
    mutable UserRecord m_record;
};
