// The pages of the entry dialog, the tabs of each type of entry, and how the two are mapped.
#pragma once

#include "engine/record/EntryType.h"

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

/// The tabs of a type: their captions in order, dealt evenly into the rows.
struct TabList {
    QStringList captions;
    int rows = 1;
};

/// In the order of the tabs.
std::span<const EntryPage> PagesOf(EntryType type);
TabList BuildTabList(EntryType type);

/// The notes for a tab beyond the type's list.
EntryPage PageFromTab(EntryType type, int tab);
/// The first tab for a page that the type does not have.
int TabFromPage(EntryType type, EntryPage page);
/// The caption of the page's tab, with its mnemonic (which the tab of an address's notes leaves out).
QString GetTabCaption(EntryPage page);
/// The page whose caption is `name`, with or without its mnemonic; the notes for a name that no tab has.
EntryPage PageFromTabName(const QString& name);
/// The notes, or for an address the page that the preferences name.
EntryPage StartPage(EntryType type);
