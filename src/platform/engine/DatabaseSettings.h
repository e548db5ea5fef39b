// The options of a whole database: its password, its manager, what guests may do, and when its quarters begin.
#pragma once

#include "engine/DatabaseFiles.h"
#include "engine/KVGenericRecord.h"
#include "engine/values/PasswordHash.h"
#include "engine/values/WhoCatBitSet.h"

class SqlConnection;

/// What non-members may do with public entries.
enum class GuestAccess { None, View, Write };

struct QuarterStart {
    static constexpr int LastDay = 28;

    int month = 1;
    int day = 1;

    bool operator==(const QuarterStart&) const = default;
};

/// Only the supervisor and the database manager may change them.
class DatabaseSettings : public KVGenericRecord {
public:
    /// The kind matters only for a database that is being made.
    explicit DatabaseSettings(OXDatabase& database, DatabaseKind kind = DatabaseKind::SingleUser);

    /// The kind of a database that nobody has logged into.
    static DatabaseKind StoredKind(SqlConnection& sql);

    bool MayChange() const override;
    /// Also moves the alarms of quarterly series to a new quarter start.
    void Store(Transaction& transaction) const override;

    bool IsNetwork() const { return m_network; }
    int GetManager() const { return m_manager; }
    /// Refuses the guest, and a slot that holds no user.
    Result SetManager(int user);
    GuestAccess GetGuestAccess() const { return m_guestAccess; }
    void SetGuestAccess(GuestAccess access) { m_guestAccess = access; }
    QuarterStart GetQuarterStart() const { return m_quarterStart; }
    void SetQuarterStart(QuarterStart start);

    /// The case of the database password does not matter.
    bool HasPassword() const { return m_password.IsSet(); }
    bool CheckPassword(const QString& password) const;
    /// An empty new password clears it.
    Result ChangePassword(const QString& oldPassword, const QString& newPassword);

private:
    friend class StoredTables;

    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    bool m_network;
    int m_manager = SupervisorUser;
    GuestAccess m_guestAccess = GuestAccess::View;
    QuarterStart m_quarterStart;
    PasswordHash m_password;
};
