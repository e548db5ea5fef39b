// The users and the assignee that a new database starts with.
#pragma once

#include "engine/DatabaseFiles.h"

class OXDatabase;
class Transaction;
struct FirstPasswords;

/// Whether whoever makes a network database under that name becomes a user of it, beside the supervisor and the
/// guest. Under the name of one of those two, or no name, they work as the supervisor.
bool MakesOwnUser(const QString& userName);

/// Stores the supervisor and the guest. Whoever makes a network database becomes a user of it and its manager; in a
/// single-user database, the first personal assignee. Gives the manager's slot.
Fallible<int> StoreFirstUsers(OXDatabase& database, Transaction& transaction, DatabaseKind kind,
                              const QString& userName, const FirstPasswords& passwords);
