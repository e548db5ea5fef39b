// Advisory locks on entries and tables, held for as long as someone edits them.
#pragma once

#include "os/Result.h"

#include <QtGlobal>

#include <map>
#include <memory>

class KVLockTable;
class KVLogonRegistry;

/// Programs that share a database agree on these values.
enum class LockKind {
    Entry = 1,  ///< The key is its id.
    Table = 2,  ///< The key is the table's number.
    WhoCat = 3, ///< The key is the family whose shared tables are reserved.
};

/// Holds a lock until it is reset or destroyed. It may outlive the database.
class HeldLock {
public:
    bool IsHeld() const { return m_claim && m_claim->table; }
    void Release() { m_claim.reset(); }

private:
    friend class KVLockTable;

    struct Claim {
        ~Claim();
        KVLockTable* table = nullptr;
        qint64 offset = 0;
    };
    std::unique_ptr<Claim> m_claim;
};

/// The locks are bytes of the logon file: they cost no write, and end with the program that holds them.
class KVLockTable {
public:
    explicit KVLockTable(KVLogonRegistry& registry);
    ~KVLockTable();

    /// Result::EntryInUse when anyone holds it, this login included.
    Result Acquire(LockKind kind, qint32 key, HeldLock& lock);
    bool IsHeldHere(LockKind kind, qint32 key) const;
    /// Voids this login's locks.
    void ReleaseAll();

private:
    friend struct HeldLock::Claim;
    void Release(qint64 offset);

    KVLogonRegistry& m_registry;
    std::map<qint64, HeldLock::Claim*> m_claims;
};
