/*
 * Sorts phone numbers onto the lines of an address and cuts its texts to length. PlacePhones()
 * takes the numbers with a known label first and then fills the free lines with the rest, storing
 * them through SetPhone(). CutToFieldLengths() is a separate step that works on the names and
 * postal addresses.
 */
#include "database/translate/AddressRules.h"

#include "ui/KVPreferences.h"

#include <set>

namespace {

// Rows are tried from the top and the first match wins, so their order matters: SlotNamedIn("FAX
// OFFICE") gives WorkPhone, while SlotOfLabel("fax office") gives FaxPhone because it looks at the
// beginning.
const std::pair<PhoneSlot, QStringList> LabelWords[] = {
    {WorkPhone, {"OFFICE", "OFF.", "WORK", "W.", "WK", "BUS", "DESK", "VOICE", "STORE", "(W)"}},
    {FaxPhone, {"FAX", "FX", "F."}},
    {HomePhone, {"HOME", "RES", "H.", "HM", "(H)"}},
    {CarPhone, {"CAR", "AUTO"}},
};

constexpr PhoneSlot DefaultOrder[] = {WorkPhone, HomePhone, FaxPhone, CarPhone, FirstOtherPhone, SecondOtherPhone};

constexpr std::pair<QString AddressFields::*, int> NameLengths[] = {
    {&AddressFields::lastName, 39}, {&AddressFields::firstName, 29}, {&AddressFields::initial, 2},
    {&AddressFields::nickname, 19}, {&AddressFields::jobTitle, 39},  {&AddressFields::company, 59},
};

constexpr std::pair<QString PostalAddress::*, int> PlaceLengths[] = {
    {&PostalAddress::city, 24}, {&PostalAddress::state, 15}, {&PostalAddress::zip, 10}, {&PostalAddress::country, 24}};

template <typename Test>
std::optional<PhoneSlot> FirstSlotWithWord(Test matches)
{
    for (const auto& [slot, words] : LabelWords) {
        if (std::ranges::any_of(words, matches))
            return slot;
    }
    return std::nullopt;
}

} // namespace

std::optional<PhoneSlot> SlotOfLabel(const QString& label)
{
    return FirstSlotWithWord([&](const QString& word) { return label.startsWith(word, Qt::CaseInsensitive); });
}

std::optional<PhoneSlot> SlotNamedIn(const QString& text)
{
    return FirstSlotWithWord([&](const QString& word) { return text.contains(word); });
}

void SetPhone(AddressFields& address, PhoneSlot slot, const QString& number, const QString& extension)
{
    address.phones[slot].SetNumber(number, Preferences().GetLocalAreaCode());
    if (!extension.isEmpty())
        address.phones[slot].SetExtension(extension);
}

void PlacePhones(AddressFields& address, std::span<const OldPhone> phones)
{
    std::set<PhoneSlot> taken;
    std::vector<const OldPhone*> unplaced;
    for (const OldPhone& phone : phones) {
        const std::optional<PhoneSlot> slot = SlotOfLabel(phone.label);
        // The insertion fails for a line already given away, so a second number of the same kind
        // waits with the unlabelled ones. Two "Work" numbers followed by a "Pager" end up on the
        // work, home and fax lines in that order.
        if (slot && taken.insert(*slot).second)
            SetPhone(address, *slot, phone.number, phone.extension);
        else
            unplaced.push_back(&phone);
    }

    auto next = unplaced.begin();
    // Numbers left over after the last of these six lines are not stored.
    for (const PhoneSlot slot : DefaultOrder) {
        if (next != unplaced.end() && !taken.contains(slot)) {
            SetPhone(address, slot, (*next)->number, (*next)->extension);
            ++next;
        }
    }
}

bool CutToFieldLengths(AddressFields& address)
{
    // The copy shows afterwards whether anything was cut: a last name of 45 letters is cut to 39,
    // and the result is true.
    const AddressFields before = address;
    for (const auto& [field, length] : NameLengths)
        (address.*field).truncate(length);
    for (PostalAddress* place : {&address.work, &address.home}) {
        for (QString& line : place->lines)
            line.truncate(MaxStreetLength);
        for (const auto& [field, length] : PlaceLengths)
            (place->*field).truncate(length);
    }
    return address != before;
}
