// The pages of the entry dialog, and which of them each type of entry has.
#pragma once

#include "engine/entry/EntryType.h"

#include <QStringList>

#include <span>

enum class EntryPage {
    Notes,
    CustomFields,
    LinkedEntries,
    Conflicts,
    WorkAddress,
    HomeAddress,
    PhoneNumbers,
    Meetings,
    PhoneCalls,
    Attachments,
    EmailAndWeb,
};

/// Both are in the order of the tabs.
std::span<const EntryPage> PagesOf(EntryType type);
QStringList TabCaptions(EntryType type);

/// The first tab for a page that the type does not have.
int TabFromPage(EntryType type, EntryPage page);
/// The notes, or for an address the page that the preferences name.
EntryPage StartPage(EntryType type);
