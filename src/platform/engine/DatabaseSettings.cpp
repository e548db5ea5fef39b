/*
 * Keeps a database's options in one stored record, converted to and from JSON by ToJson and
 * FromJson. Values read back pass through the same limits as values that are set, and missing
 * fields get fallbacks. StoredKind works on a bare connection instead, for callers that have no
 * OXDatabase.
 */
#include "engine/DatabaseSettings.h"

#include "engine/OXDatabase.h"
#include "engine/alarms/KVAlarmFile.h"
#include "engine/sql/SqlConnection.h"
#include "engine/whocat/OXUsers.h"
#include "os/PackedDateTime.h"

DatabaseSettings::DatabaseSettings(OXDatabase& database, DatabaseKind kind)
    : KVGenericRecord(database, RecordKind::Settings)
    , m_network(kind == DatabaseKind::Network)
{
}

DatabaseKind DatabaseSettings::StoredKind(SqlConnection& sql)
{
    // No settings record counts as 0, so the database is then taken for a single-user one.
    const std::optional<qint64> network =
        sql.QueryNumber("SELECT json_extract(CAST(content AS TEXT), '$.network') FROM stored_records WHERE kind = ?",
                        RecordKind::Settings);
    return network.value_or(0) != 0 ? DatabaseKind::Network : DatabaseKind::SingleUser;
}

/// Only a manager who logged in as one: a proxy session lends the manager's data, not the power over the database.
bool DatabaseSettings::MayChange() const
{
    return Database().Users().MayManageUsers();
}

void DatabaseSettings::Store(Transaction& transaction) const
{
    // Compared before the base class stores this record, while the database's settings still give
    // the earlier quarter start.
    const bool quartersMove = m_quarterStart != Database().Settings().GetQuarterStart();
    KVGenericRecord::Store(transaction);
    // A statement that fails in there also fails this transaction.
    if (quartersMove)
        static_cast<void>(KVAlarmFile(Database()).RescheduleSeries());
}

Result DatabaseSettings::SetManager(int user)
{
    if (user == GuestUser || !Database().Users().IsUser(user))
        return Result::InvalidArgument;
    m_manager = user;
    return Result::Ok;
}

void DatabaseSettings::SetQuarterStart(QuarterStart start)
{
    // Days stop at 28 so that the date exists in every month: 31 February becomes 28 February.
    m_quarterStart = {std::clamp(start.month, 1, MonthsPerYear), std::clamp(start.day, 1, QuarterStart::LastDay)};
}

bool DatabaseSettings::CheckPassword(const QString& password) const
{
    // ChangePassword hashes the lower-case form, so both must fold alike: "Abc" is kept as the
    // hash of "abc".
    return m_password.Matches(password.toLower());
}

Result DatabaseSettings::ChangePassword(const QString& oldPassword, const QString& newPassword)
{
    return m_password.Change(oldPassword.toLower(), newPassword.toLower());
}

QJsonObject DatabaseSettings::ToJson() const
{
    return {{"network", m_network},
            {"manager", m_manager},
            {"guestAccess", static_cast<int>(m_guestAccess)},
            {"quarterMonth", m_quarterStart.month},
            {"quarterDay", m_quarterStart.day},
            {"password", m_password.Stored()}};
}

void DatabaseSettings::FromJson(const QJsonObject& json)
{
    m_network = json["network"].toBool();
    m_manager = json["manager"].toInt(SupervisorUser);
    // A missing value reads as 0, which is None, not the View that a new object starts with.
    m_guestAccess = static_cast<GuestAccess>(json["guestAccess"].toInt());
    // Missing numbers read as 0 and are clamped to 1 January.
    SetQuarterStart({json["quarterMonth"].toInt(), json["quarterDay"].toInt()});
    m_password = PasswordHash::FromStored(json["password"].toString());
}
