#include "entry/EntryCaptions.h"

#include "engine/OXDatabase.h"
#include "entry/EntryDraft.h"

#include <algorithm>

namespace {

struct TypeLook {
    EntryType type;
    const char* icon;
    HelpContext addHelp;
    HelpContext modifyHelp;
};

constexpr HelpContext MultipleModifyHelp{509};

constexpr TypeLook TypeLooks[] = {
    {EntryType::Schedule, "views/daily", HelpContext{926}, HelpContext{506}},
    {EntryType::Task, "views/tasks", HelpContext{927}, HelpContext{505}},
    {EntryType::Address, "views/addresses", HelpContext{925}, HelpContext{507}},
    {EntryType::Note, "views/notebook", HelpContext{924}, HelpContext{504}},
    {EntryType::Message, "views/messages", HelpContext{928}, HelpContext{508}},
    {EntryType::PhoneCall, "views/phone-log", HelpContext{929}, HelpContext{639}},
    {EntryType::Expense, "views/expenses", HelpContext{930}, HelpContext{640}},
    {EntryType::Multiple, "views/global", MultipleModifyHelp, MultipleModifyHelp},
};

const TypeLook& LookOf(const EntryDraft& draft)
{
    return *std::ranges::find(TypeLooks, draft.Type(), &TypeLook::type);
}

QString MultipleTitle(const EntryDraft& draft, const QString& name)
{
    if (draft.Type() == EntryType::Multiple)
        return "Modify " + name + " Entries";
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

    if (draft.Record().finished)
        name.prepend("Finished ");
    if (draft.IsMultiple())
        return MultipleTitle(draft, name);
    if (entry.Database().IsNetwork())
        name += (draft.Type() == EntryType::Message ? " Sent By " : " Created By ") + entry.GetCreatorName();
    return draft.IsReadOnly() && !draft.IsReceivedMessage() ? name + " (Read-Only)" : name;
}

QString EntryDialogIcon(const EntryDraft& draft)
{
    return LookOf(draft).icon;
}

HelpContext EntryDialogHelp(const EntryDraft& draft)
{
    if (draft.IsMultiple())
        return MultipleModifyHelp;
    return draft.Entry().IsNew() ? LookOf(draft).addHelp : LookOf(draft).modifyHelp;
}
