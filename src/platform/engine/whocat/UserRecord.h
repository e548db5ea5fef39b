// What a database keeps about one user: options, defaults, password, mail name and proxy grants.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/values/PasswordHash.h"
#include "engine/values/WhoCatKind.h"

struct UserOptions {
    /// Whether assignees are notified without being chosen as recipients.
    bool notifyOfSchedule = true;
    bool notifyOfTasks = true;
    bool findConflicts = true;
    bool displayOwnName = false;

    bool operator==(const UserOptions&) const = default;
};

/// The rights that a user's new entries start with.
enum class DefaultRights { Private, ViewableByEveryone, ModifiableByEveryone };

struct WhoCatDefaults {
    WhoCatBitSet assignment;
    /// Without a value, the default search is not restricted.
    std::optional<WhoCatBitSet> search;
};

/// Users change only their own. The setters that give a result refuse a proxy.
class UserRecord : public KVGenericRecord {
public:
    static constexpr int MaxMailNameLength = 100;

    /// That of the current user.
    explicit UserRecord(OXDatabase& database);
    UserRecord(OXDatabase& database, int user);

    bool MayChange() const override;

    const UserOptions& Options() const { return m_options; }
    void SetOptions(const UserOptions& options) { m_options = options; }
    DefaultRights GetDefaultRights() const { return m_defaultRights; }
    Result SetDefaultRights(DefaultRights rights);

    /// The assignee that stands for the user: in a single-user database a personal one, which may have been deleted.
    const WhoCatBitSet& OwnAssignee() const { return m_ownAssignee; }
    void SetOwnAssignee(const OXWhoCatItem& item);
    const WhoCatDefaults& Defaults(WhoCatFamily family) const { return m_defaults[static_cast<int>(family)]; }
    void SetDefaults(WhoCatFamily family, const WhoCatDefaults& defaults);

    bool HasPassword() const { return m_password.IsSet(); }
    bool CheckPassword(const QString& password) const { return m_password.Matches(password); }
    /// An empty new password clears it. The guest may not change it.
    Result ChangePassword(const QString& oldPassword, const QString& newPassword);

    const QString& GetMailName() const { return m_mailName; }
    /// The users who may work as this one.
    const WhoCatBitSet& GetProxyGrants() const { return m_proxyGrants; }
    Result SetProxyGrants(const WhoCatBitSet& users);

private:
    friend class WhoCatDeletion;
    friend class WhoCatEdit;

    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    bool Mentions(const OXWhoCatItem& item) const;
    /// Proxy grants are personal trust, so they never pass to the replacement.
    void Replace(const OXWhoCatItem& item, const WhoCatBitSet& replacement);

    UserOptions m_options;
    DefaultRights m_defaultRights = DefaultRights::Private;
    WhoCatBitSet m_ownAssignee;
    std::array<WhoCatDefaults, std::size(AllWhoCatFamilies)> m_defaults;
    PasswordHash m_password;
    QString m_mailName;
    WhoCatBitSet m_proxyGrants;
};
