// The rules for what a user may do with an entry.
#pragma once

#include "engine/record/EntryHeader.h"
#include "engine/sql/SqlStatement.h"

/// OXDatabase::Access gives that of the logged-in user. Fetch it once for a run of tests.
struct UserAccess {
    int user = SupervisorUser;
    /// The user, and the shared groups that the user belongs to.
    WhoCatBitSet identities;
    /// Without users to keep apart, everything is allowed.
    bool network = false;
    bool guestsView = false;
    bool guestsWrite = false;

    bool CanAdd() const;
    bool CanView(const EntryHeader& entry) const;
    /// CanView as a condition on the entries table, so that a pass over many rows leaves the rights to SQLite.
    SqlCondition ViewableCondition() const;
    bool CanModify(const EntryHeader& entry) const;
    bool CanDelete(const EntryHeader& entry) const;
    bool Owns(const EntryHeader& entry) const { return !network || entry.rights.owner == user; }
    bool IsGuest() const { return network && user == GuestUser; }

    bool operator==(const UserAccess&) const = default;
};
