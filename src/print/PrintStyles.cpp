/*
 * Answers questions about print styles from two constant tables: one gives a style its names,
 * settings section, columns and help, the other pairs views with styles. The spans and references
 * handed out point into the first table, which lives as long as the program. A lookup that finds
 * no row falls back to the global list or the daily pages rather than failing.
 */
#include "print/PrintStyles.h"

#include <algorithm>

namespace {

using enum PrintStyle;

// The order of the rows counts: `PrintingOptionsStyles` and `MailMergeStyles` cut this table in
// two by position, so the two merge styles must stay last. The global list's row must stay too,
// because `InfoOf` uses it unchecked as its fallback.
constexpr PrintStyleInfo Styles[] = {
    {Daily, "Daily", "Daily", EntryType::Multiple, HelpContext{559}},
    {Weekly, "Weekly", "Weekly", EntryType::Multiple, HelpContext{561}},
    {Monthly, "Monthly", "Monthly", EntryType::Multiple, HelpContext{560}},
    {AddressBook, "Address Book", "Address Book", EntryType::Multiple, HelpContext{562}},
    {PhoneBook, "Phone Book", "Phone Book", EntryType::Multiple, HelpContext{563}},
    {Labels, "Labels", "LABELS", EntryType::Multiple, HelpContext{564}},
    {Envelopes, "Envelopes", "Envelopes", EntryType::Multiple, HelpContext{565}},
    {RotaryCards, "Rotary Cards", "Rotary Cards", EntryType::Multiple, HelpContext{566}},
    {ScheduleList, "Schedule List", "Schedule List", EntryType::Schedule, HelpContext{567}},
    {TaskList, "Task List", "Task List", EntryType::Task, HelpContext{568}},
    {NotesList, "Notes List", "Notes List", EntryType::Note, HelpContext{569}},
    {AddressList, "Address List", "Address List", EntryType::Address, HelpContext{570}},
    {MessagesList, "Messages List", "Messages List", EntryType::Message, HelpContext{571}},
    {Timeline, "Timeline", "Timeline", EntryType::Multiple, HelpContext{668}},
    {PhoneLog, "Phone Log", "Phone Log", EntryType::PhoneCall, HelpContext{669}},
    {Expenses, "Expenses", "Expenses", EntryType::Expense, HelpContext{670}},
    {GlobalList, "Global List", "Global List", EntryType::Multiple, HelpContext{572}},
    {MailMerge, "Kelvane", "Mailmerge", EntryType::Multiple, HelpContext{573}},
    {WordProcessorMerge, "Word Processor", "VOZ MailMerge", EntryType::Multiple, HelpContext{574}},
};

// Of the 19 rows, the first 17 go to Printing Options and the last 2 to Mail Merge.
constexpr std::size_t MergeStyleCount = 2;

struct ViewStyle {
    ViewType view;
    PrintStyle style;
};

// A view without a row here prints with the daily style.
constexpr ViewStyle ViewStyles[] = {
    {ViewType::TaskList, TaskList},      {ViewType::Notebook, NotesList},    {ViewType::AddressList, AddressBook},
    {ViewType::Messages, MessagesList},  {ViewType::GlobalList, GlobalList}, {ViewType::WeeklyPlanner, Weekly},
    {ViewType::MonthlyPlanner, Monthly}, {ViewType::Timeline, Timeline},     {ViewType::PhoneLog, PhoneLog},
    {ViewType::ExpenseBoard, Expenses},
};

bool IsOneOf(PrintStyle style, std::initializer_list<PrintStyle> styles)
{
    return std::ranges::count(styles, style) > 0;
}

} // namespace

std::span<const PrintStyleInfo> PrintingOptionsStyles()
{
    return std::span(Styles).first(std::size(Styles) - MergeStyleCount);
}

std::span<const PrintStyleInfo> MailMergeStyles()
{
    return std::span(Styles).last(MergeStyleCount);
}

const PrintStyleInfo& InfoOf(PrintStyle style)
{
    const auto* found = std::ranges::find(Styles, style, &PrintStyleInfo::style);
    // The lists of assignees and categories have no options of their own; they print as the global list does.
    return found == std::end(Styles) ? *std::ranges::find(Styles, GlobalList, &PrintStyleInfo::style) : *found;
}

QString SettingsSectionOf(PrintStyle style)
{
    // `Labels` gives "RPT:LABELS", and `CategoryList`, through the fallback, "RPT:Global List".
    // Renaming a section would leave settings saved under the old name unread.
    return QString("RPT:") + InfoOf(style).sectionName;
}

PrintStyle StyleForView(ViewType view)
{
    const auto* found = std::ranges::find(ViewStyles, view, &ViewStyle::view);
    return found == std::end(ViewStyles) ? Daily : found->style;
}

bool IsOrganizerStyle(PrintStyle style)
{
    return IsOneOf(style, {Daily, Weekly, Monthly});
}

bool IsAddressBookStyle(PrintStyle style)
{
    return IsOneOf(style, {AddressBook, PhoneBook});
}

bool IsMailingStyle(PrintStyle style)
{
    return IsOneOf(style, {Labels, Envelopes, RotaryCards});
}

// Envelopes are left out: their size is one of the printer's papers, while labels and cards take a
// label form.
bool IsLabelStyle(PrintStyle style)
{
    return IsOneOf(style, {Labels, RotaryCards});
}

bool HasIncludeChoice(PrintStyle style)
{
    return IsOneOf(style, {TaskList, MessagesList, PhoneLog, Expenses});
}
