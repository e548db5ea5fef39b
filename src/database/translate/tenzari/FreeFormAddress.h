// Sorts an address that was typed as free text into the fields of an address entry.
#pragma once

#include "engine/record/EntryRecord.h"

struct FreeFormAddress {
    QString firstName;
    QString lastName;
    /// Company, title, street and place, on lines of their own and in any order.
    QString lines;
    /// A number each, perhaps with a word that says what it is.
    std::array<QString, 2> phones;
};

/// The texts may come out longer than their fields.
AddressFields PlaceAddress(const FreeFormAddress& source);
