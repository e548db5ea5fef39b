/*
 * Maps entry types to their pages, and pages to tab numbers and captions. PagesOf is the base of
 * it: a page's position in the list for its type is its tab number, which BuildTabList,
 * PageFromTab and TabFromPage share. Captions also serve as names, by which StartPage finds the
 * page that the preferences ask for.
 */
#include "entry/pages/EntryPage.h"

#include "ui/KVPreferences.h"

#include <algorithm>

namespace {

using enum EntryPage;

// The order here is the order of the tabs. PagesOf hands out spans over these arrays, which stay
// valid because the arrays last as long as the program.
constexpr EntryPage SchedulePages[] = {Notes, CustomFields, LinkedEntries, Conflicts, Attachments};
constexpr EntryPage AddressPages[] = {WorkAddress, HomeAddress, PhoneNumbers,  Notes,       CustomFields,
                                      Meetings,    PhoneCalls,  LinkedEntries, EmailAndWeb, Attachments};
constexpr EntryPage CommonPages[] = {Notes, CustomFields, LinkedEntries, Attachments};

// The ten address pages make two rows of five.
constexpr int AddressTabRows = 2;

struct PageCaption {
    EntryPage page;
    const char* caption;
};

// Each EntryPage value needs a row here, because GetTabCaption uses the row it finds without
// checking for the end.
constexpr PageCaption Captions[] = {
    {Notes, "&Notes"},
    {CustomFields, "Custom Fields"},
    {LinkedEntries, "Linked Entries"},
    {Conflicts, "Conflicts"},
    {WorkAddress, "&Work Address"},
    {HomeAddress, "Home Address"},
    {PhoneNumbers, "Phone Numbers"},
    {Meetings, "Meetings"},
    {PhoneCalls, "Phone Calls"},
    {Attachments, "Attachments"},
    {EmailAndWeb, "Email / Web"},
};

/// What the tab of the e-mail page was called before it held web addresses too.
constexpr char OldEmailCaption[] = "Email Addresses";

QString WithoutMnemonic(QString caption)
{
    return caption.remove('&');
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

TabList BuildTabList(EntryType type)
{
    TabList tabs{.rows = type == EntryType::Address ? AddressTabRows : 1};
    for (const EntryPage page : PagesOf(type)) {
        // In an address, that letter leads to the nickname.
        const bool givesUpLetter = type == EntryType::Address && page == Notes;
        tabs.captions << (givesUpLetter ? WithoutMnemonic(GetTabCaption(page)) : GetTabCaption(page));
    }
    return tabs;
}

EntryPage PageFromTab(EntryType type, int tab)
{
    const std::span<const EntryPage> pages = PagesOf(type);
    // For a schedule, tab 3 is Conflicts, while tab 5 or -1 gives Notes.
    return tab >= 0 && tab < std::ssize(pages) ? pages[tab] : Notes;
}

int TabFromPage(EntryType type, EntryPage page)
{
    const std::span<const EntryPage> pages = PagesOf(type);
    const auto found = std::ranges::find(pages, page);
    // An address has no Conflicts page, so asking for it gives tab 0, the work address.
    return found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
}

QString GetTabCaption(EntryPage page)
{
    return std::ranges::find(Captions, page, &PageCaption::page)->caption;
}

EntryPage PageFromTabName(const QString& name)
{
    const QString plain = WithoutMnemonic(name);
    if (plain == OldEmailCaption)
        return EmailAndWeb;
    // Both sides are compared without their ampersands, so "&Work Address" and "Work Address" find
    // the same page.
    const auto found = std::ranges::find_if(
        Captions, [&plain](const PageCaption& caption) { return WithoutMnemonic(caption.caption) == plain; });
    return found == std::end(Captions) ? Notes : found->page;
}

EntryPage StartPage(EntryType type)
{
    if (type != EntryType::Address)
        return Notes;
    // The preference holds a caption, so changing a text in Captions makes a preference with the
    // former text fall back to the notes. An empty preference gives the work address instead.
    const QString& preferred = Preferences().GetAddressStartPage();
    return preferred.isEmpty() ? WorkAddress : PageFromTabName(preferred);
}
