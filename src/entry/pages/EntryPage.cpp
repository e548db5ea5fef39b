#include "entry/pages/EntryPage.h"

#include "ui/KVPreferences.h"

namespace {

using enum EntryPage;

constexpr EntryPage SchedulePages[] = {Notes, CustomFields, LinkedEntries, Conflicts, Attachments};
constexpr EntryPage AddressPages[] = {WorkAddress, HomeAddress, PhoneNumbers,  Notes,       CustomFields,
                                      Meetings,    PhoneCalls,  LinkedEntries, EmailAndWeb, Attachments};
constexpr EntryPage CommonPages[] = {Notes, CustomFields, LinkedEntries, Attachments};

/// In the order of EntryPage.
constexpr const char* Captions[] = {
    "&Notes",        "Custom Fields", "Linked Entries", "Conflicts",   "&Work Address", "Home Address",
    "Phone Numbers", "Meetings",      "Phone Calls",    "Attachments", "Email / Web",
};

QString GetTabCaption(EntryPage page)
{
    return Captions[static_cast<int>(page)];
}

EntryPage PageFromTabName(QString name)
{
    name.remove('&');
    if (name == "Email Addresses")
        return EmailAndWeb;
    for (const EntryPage page : AddressPages) {
        if (GetTabCaption(page).remove('&') == name)
            return page;
    }
    return Notes;
}

} // namespace

std::span<const EntryPage> PagesOf(EntryType type)
{
    if (type == EntryType::Schedule)
        return SchedulePages;
    if (type == EntryType::Address)
        return AddressPages;
    return CommonPages;
}

QStringList TabCaptions(EntryType type)
{
    QStringList captions;
    for (const EntryPage page : PagesOf(type)) {
        // In an address, that letter leads to the nickname.
        const bool givesUpLetter = type == EntryType::Address && page == Notes;
        captions << (givesUpLetter ? GetTabCaption(page).remove('&') : GetTabCaption(page));
    }
    return captions;
}

int TabFromPage(EntryType type, EntryPage page)
{
    const std::span<const EntryPage> pages = PagesOf(type);
    const auto found = std::ranges::find(pages, page);
    return found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
}

EntryPage StartPage(EntryType type)
{
    if (type != EntryType::Address)
        return Notes;
    const QString& preferred = Preferences().GetAddressStartPage();
    return preferred.isEmpty() ? WorkAddress : PageFromTabName(preferred);
}
