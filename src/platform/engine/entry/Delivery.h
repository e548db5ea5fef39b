// Puts messages, meeting notifications and task assignments into their recipients' in-baskets.
#pragma once

#include "engine/record/EntryRecord.h"

class OXDatabase;
class Transaction;

/// Sets the recipient states of a record about to be written, and gives the users to whom it is news: those just
/// added, or all of them when its days or times have changed.
WhoCatBitSet Deliver(OXDatabase& database, EntryRecord& record, const EntryRecord* before);

/// Tells those users, through the database and by external mail.
void AnnounceDelivery(OXDatabase& database, Transaction& transaction, const EntryRecord& record,
                      const WhoCatBitSet& users);
