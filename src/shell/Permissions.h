// What the logged-in user may do in the open database, as commands and menus need to know it.
#pragma once

/// False without a database, and for a guest of a shared database that guests may not write.
bool MayChangeEntries();

/// Messages need a shared database and one of its members. Says which of the two is missing.
[[nodiscard]] bool CheckMessagingAllowed();

/// Importing needs the right to add entries. Says so when it is missing.
[[nodiscard]] bool CheckImportAllowed();
