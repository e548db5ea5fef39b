// Knows whether anyone is logged into a database, and keeps others out for work that needs it alone.
#pragma once

#include "os/Result.h"

#include <QString>

class KVLogonRegistry;

/// While this is true, nobody else is logged in and nobody can log in.
class ExclusiveAccess {
public:
    ExclusiveAccess() = default;
    ExclusiveAccess(ExclusiveAccess&& other) noexcept;
    ExclusiveAccess& operator=(ExclusiveAccess&& other) noexcept;
    ~ExclusiveAccess();

    explicit operator bool() const { return m_registry != nullptr; }

private:
    friend class KVLogonRegistry;
    KVLogonRegistry* m_registry = nullptr;
};

/// Logins are byte locks on the database's ".lic" file, so the system frees them when a program dies.
/// OXDatabase::Logons is the registry that holds the caller's own login and so overlooks it; one opened apart counts
/// every login, and serves for a database that is not open.
class KVLogonRegistry {
public:
    KVLogonRegistry() = default;
    KVLogonRegistry(const KVLogonRegistry&) = delete;
    KVLogonRegistry& operator=(const KVLogonRegistry&) = delete;
    ~KVLogonRegistry();

    /// The path is the database's, without an extension.
    Result Open(const QString& databasePath);
    /// Ends the login and frees all of its locks.
    void Close();

    /// Refused while another has exclusive access.
    Result LogOn();
    /// False while others are logged in. It nests, and must not outlive the registry.
    [[nodiscard]] ExclusiveAccess AcquireExclusive();

private:
    friend class ExclusiveAccess;
    friend class KVLockTable;

    void ReleaseExclusive();
    Result SetLock(qint64 offset, short type);

    int m_descriptor = -1;
    bool m_loggedOn = false;
    int m_exclusiveDepth = 0;
};
