// What each print style is called, where its settings are kept, and which view prints with it.
#pragma once

#include "engine/record/EntryType.h"
#include "print/PrintStyle.h"
#include "shell/ViewType.h"
#include "ui/Help.h"

#include <QString>

#include <span>

struct PrintStyleInfo {
    PrintStyle style;
    /// Shown in the style list of the Printing Options dialog.
    const char* listName;
    /// The saved settings are in the section "RPT:" followed by this name.
    const char* sectionName;
    /// Whose fields the Columns dialog offers; Multiple offers the fields that every kind has.
    EntryType columnType;
    HelpContext help;
};

/// The styles of the Printing Options dialog, in the order of its list.
std::span<const PrintStyleInfo> PrintingOptionsStyles();
/// The two styles of the Mail Merge command.
std::span<const PrintStyleInfo> MailMergeStyles();

const PrintStyleInfo& InfoOf(PrintStyle style);
QString SettingsSectionOf(PrintStyle style);

/// The style that the Print command proposes for the active view.
PrintStyle StyleForView(ViewType view);

bool IsOrganizerStyle(PrintStyle style);
bool IsAddressBookStyle(PrintStyle style);
/// Labels, envelopes and rotary cards.
bool IsMailingStyle(PrintStyle style);
bool IsLabelStyle(PrintStyle style);
/// The task, messages, phone log and expense lists, whose choices say which entries they include.
bool HasIncludeChoice(PrintStyle style);
