// The drivers of the older planner's four address files. Each shows the failures of its files itself, and returns
// only the database's.
#pragma once

#include "database/translate/older/AddressTranslation.h"

#include <QStringList>

/// The names of the Windows edition's key fields. Shows why, when the file is not of that edition.
std::optional<QStringList> ReadKelwWindowsHeader(const ByteRecord& file);

Result TranslateKelwWindowsFile(AddressTranslation& translation);
Result TranslateDos41PhoneFile(AddressTranslation& translation);
Result TranslateDos31File(AddressTranslation& translation);
Result TranslateDos21File(AddressTranslation& translation);
