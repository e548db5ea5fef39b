// What all translations share when they fill an address: field lengths, and which number goes on which line.
#pragma once

#include "engine/record/EntryRecord.h"

#include <span>

inline constexpr int MaxStreetLength = 39;

/// The lines of the address dialog, in its order.
enum PhoneSlot { WorkPhone, FaxPhone, HomePhone, CarPhone, FirstOtherPhone, SecondOtherPhone };

struct OldPhone {
    QString number;
    QString extension;
    QString label;
};

/// The kind of number that a label announces by how it begins, whatever its case.
std::optional<PhoneSlot> SlotOfLabel(const QString& label);
/// The kind of number that a free text announces by a word in capitals anywhere in it.
std::optional<PhoneSlot> SlotNamedIn(const QString& text);

/// A number without an area code gets the user's own.
void SetPhone(AddressFields& address, PhoneSlot slot, const QString& number, const QString& extension = {});
/// Puts each number where its label says, and the rest on the lines that are still free.
void PlacePhones(AddressFields& address, std::span<const OldPhone> phones);

/// Cuts every text to what its field holds, and returns whether any was too long.
bool CutToFieldLengths(AddressFields& address);
