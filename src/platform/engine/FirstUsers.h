// The users and the assignee that a new database starts with.
#pragma once

#include "engine/DatabaseFiles.h"

class OXDatabase;
class Transaction;

/// Stores the supervisor and the guest. Whoever makes a network database becomes a user of it and its manager; in a
/// single-user database, the first personal assignee. Gives the manager's slot.
int StoreFirstUsers(OXDatabase& database, Transaction& transaction, DatabaseKind kind, const QString& userName);
