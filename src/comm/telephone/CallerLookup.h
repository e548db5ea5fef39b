// Who may be calling: the addresses that carry a telephone number.
#pragma once

#include "engine/record/EntryType.h"

#include <vector>

class OXDatabase;
class QListWidget;

struct CallerMatch {
    EntryId entry = NoEntry;
    /// The matching number as the address shows it.
    QString number;
    QString summary;
};

/// Both sides are read as phone numbers, so the punctuation does not matter. Tries, until one finds anyone: the
/// exact number; the number with its last four digits free (the callers of one exchange), when it has a country
/// code; then, for a text of up to six characters, the text as an extension, and as the beginning of one.
std::vector<CallerMatch> FindCallersByNumber(OXDatabase& database, const QString& number);

/// Lists the callers as "number<tab>summary", with the entry's id as Qt::UserRole data, and gives how many.
/// A closing item, with id 0, offers "None of the above." or says that the caller is not yet in the database.
int FillCallerList(QListWidget& list, const std::vector<CallerMatch>& callers, bool closingItem);
