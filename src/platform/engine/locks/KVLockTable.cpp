/*
 * Maps each lock to one byte offset of the logon file and tracks the claims held by this login. A
 * claim and the table point at each other, so whichever goes first must detach the other.
 */
#include "engine/locks/KVLockTable.h"

#include "engine/locks/KVLogonRegistry.h"

#include <fcntl.h>

namespace {

qint64 OffsetOf(LockKind kind, qint32 key)
{
    constexpr int KeyBits = 32;
    // The unsigned cast keeps a negative key from overwriting the kind in the upper half.
    return static_cast<qint64>(kind) << KeyBits | static_cast<quint32>(key);
}

} // namespace

HeldLock::Claim::~Claim()
{
    if (table)
        table->Release(offset);
}

KVLockTable::KVLockTable(KVLogonRegistry& registry)
    : m_registry(registry)
{
}

KVLockTable::~KVLockTable()
{
    ReleaseAll();
}

Result KVLockTable::Acquire(LockKind kind, qint32 key, HeldLock& lock)
{
    // The registry's locks belong to the open file, so asking again through the same login would
    // succeed.
    if (IsHeldHere(kind, key))
        return Result::EntryInUse;
    const qint64 offset = OffsetOf(kind, key);
    KV_TRY(m_registry.SetLock(offset, F_WRLCK));

    lock.m_claim = std::make_unique<HeldLock::Claim>();
    lock.m_claim->table = this;
    lock.m_claim->offset = offset;
    m_claims[offset] = lock.m_claim.get();
    return Result::Ok;
}

bool KVLockTable::IsHeldHere(LockKind kind, qint32 key) const
{
    return m_claims.contains(OffsetOf(kind, key));
}

void KVLockTable::Release(qint64 offset)
{
    // Clearing the pointer keeps the claim's destructor from releasing again, or from reaching a
    // destroyed table.
    m_claims.extract(offset).mapped()->table = nullptr;
    static_cast<void>(m_registry.SetLock(offset, F_UNLCK));
}

void KVLockTable::ReleaseAll()
{
    while (!m_claims.empty())
        Release(m_claims.begin()->first);
}
