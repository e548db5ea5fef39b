// Deletes an assignee, a category or a user. Its slot will be used again, so every trace of it goes in one transaction.
#pragma once

#include "engine/values/WhoCatKind.h"
#include "os/Result.h"

#include <QFlags>

#include <optional>
#include <vector>

class KVWhoCatMgr;
class OXDatabase;
class Transaction;

/// Why an item cannot simply be deleted.
enum class DeletionObstacle {
    NoRight = 1,
    Protected = 2, ///< The supervisor, the guest, the database manager and whoever is logged in here.
    InDefaultAssignment = 4,
    HasEntries = 8,
    NotInUse = 16,
};
Q_DECLARE_FLAGS(DeletionObstacles, DeletionObstacle)
Q_DECLARE_OPERATORS_FOR_FLAGS(DeletionObstacles)

class WhoCatDeletion {
public:
    WhoCatDeletion(OXDatabase& database, const OXWhoCatItem& item);

    Fallible<DeletionObstacles> FindObstacles() const;
    Result DeleteUnused();
    /// For a shared item, whose entries pass to the heir if there is one. It needs exclusive access.
    Result DeleteWithTransfer(const std::optional<OXWhoCatItem>& heir);

private:
    bool IsUser() const;
    bool MayDelete() const;
    bool IsProtected() const;
    bool CanInherit(const OXWhoCatItem& heir) const;
    /// The users whose records may name the item.
    std::vector<int> AffectedUsers() const;

    Result Erase(Transaction& transaction, const std::optional<OXWhoCatItem>& heir);
    Result EraseFromTables(Transaction& transaction);
    Result EraseFromUser(Transaction& transaction, int user, const WhoCatBitSet& replacement);
    Result EraseAccount(Transaction& transaction, std::optional<int> heir);

    OXDatabase& m_database;
    const KVWhoCatMgr& m_whoCat;
    OXWhoCatItem m_item;
};
