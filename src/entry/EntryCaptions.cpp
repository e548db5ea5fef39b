/*
 * Derives the window's wording, icon and help number from the state of an EntryDraft, which it
 * leaves unchanged. Icon and help come from one table searched by the draft's type. The title is
 * put together from the type's name, with words added for new, finished, multiple and network
 * entries.
 */
#include "entry/EntryCaptions.h"

#include "engine/OXDatabase.h"
#include "entry/form/EntryDraft.h"
#include "shell/Command.h"

#include <algorithm>

namespace {

struct TypeLook {
    EntryType type;
    const char* icon;
    /// A new entry has the help of the command that adds it.
    Command add;
    HelpContext modifyHelp;
};

constexpr HelpContext MultipleModifyHelp{509};

constexpr TypeLook TypeLooks[] = {
    {EntryType::Schedule, "views/daily", Command::NewSchedule, HelpContext{506}},
    {EntryType::Task, "views/tasks", Command::NewTask, HelpContext{505}},
    {EntryType::Address, "views/addresses", Command::NewAddress, HelpContext{507}},
    {EntryType::Note, "views/notebook", Command::NewNote, HelpContext{504}},
    {EntryType::Message, "views/messages", Command::NewMessage, HelpContext{508}},
    {EntryType::PhoneCall, "views/phone-log", Command::NewPhoneCall, HelpContext{639}},
    {EntryType::Expense, "views/expenses", Command::NewExpense, HelpContext{640}},
    {EntryType::Multiple, "views/global", Command::None, MultipleModifyHelp},
};

const TypeLook& LookOf(const EntryDraft& draft)
{
    // The search result is dereferenced without a test for the end of the table, so a type that a
    // draft can have needs a row there.
    return *std::ranges::find(TypeLooks, draft.Type(), &TypeLook::type);
}

QString MultipleTitle(const EntryDraft& draft, const QString& name)
{
    if (draft.Type() == EntryType::Multiple)
        return "Modify " + name + " Entries";
    // A name ending in s takes "es": "Address" becomes "Addresses", while "Task" becomes "Tasks".
    return "Modify " + name + (name.endsWith('s') ? "es" : "s");
}

} // namespace

QString EntryDialogTitle(const EntryDraft& draft)
{
    const OXEntry& entry = draft.Entry();
    QString name = EntryTypeName(draft.Type());
    if (draft.Type() == EntryType::Address)
        name.prepend("Individual ");
    if (entry.IsNew() && !draft.IsMultiple())
        return "Adding " + name;

    // A single new task has already returned, so it does not get this word; a multiple modify
    // does, as in "Modify Finished Tasks".
    if (draft.Type() == EntryType::Task && draft.Record().finished)
        name.prepend("Finished ");
    if (draft.IsMultiple())
        return MultipleTitle(draft, name);
    if (entry.Database().IsNetwork())
        name += (draft.Type() == EntryType::Message ? " Sent By " : " Created By ") + entry.GetCreatorName();
    return name;
}

QString EntryDialogIcon(const EntryDraft& draft)
{
    return LookOf(draft).icon;
}

HelpContext EntryDialogHelp(const EntryDraft& draft)
{
    // This must come before the lookup: a multiple modify of one type would find that type's row
    // and get the help for a single entry.
    if (draft.IsMultiple())
        return MultipleModifyHelp;
    const TypeLook& look = LookOf(draft);
    return draft.Entry().IsNew() ? HelpContext{static_cast<int>(look.add)} : look.modifyHelp;
}
