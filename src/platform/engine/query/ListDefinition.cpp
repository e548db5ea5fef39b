#include "engine/query/ListDefinition.h"

#include "engine/query/QuerySchema.h"
#include "engine/record/EntryType.h"

#include <algorithm>
#include <vector>

namespace {

constexpr SortOrder ByName{.text = NameOrder};
constexpr SortOrder ByCompany{.text = CompanyOrder};
constexpr SortOrder ByWorkZip{.text = WorkZipOrder};
constexpr SortOrder ByHomeZip{.text = "home_zip_key || char(9) || name_key"};
constexpr std::string_view PhoneJoin = "JOIN phone_numbers ON entry = id";
constexpr SortOrder ByPhone{.text = "digits", .number = "slot", .join = PhoneJoin};
constexpr SortOrder ByExtension{.text = "extension", .number = "slot", .join = PhoneJoin};
constexpr SortOrder ByPosition{.number = "note_position"};
constexpr SortOrder ByPriority{.number = "priority"};
constexpr SortOrder ByDate{};
constexpr SortOrder ByDateThenPriority{.tieBreak = "priority"};
constexpr SortOrder ByDateThenLowPriority{.tieBreak = "-priority"};
constexpr SortOrder ByModification{.date = "modified", .tieBreak = "modified_ms % 60000"};
constexpr SortOrder ByCreation{.date = "created"};

std::string Is(EntryType type)
{
    return "type = " + std::to_string(static_cast<int>(type));
}

std::vector<ListDefinition> MakeDefinitions()
{
    using enum CollectorKind;
    using enum SeriesListing;

    const std::string schedule = Is(EntryType::Schedule);
    const std::string address = Is(EntryType::Address);
    const std::string note = Is(EntryType::Note);
    const std::string call = Is(EntryType::PhoneCall);
    const std::string expense = Is(EntryType::Expense);
    const std::string openTask = Is(EntryType::Task) + " AND NOT finished";
    const std::string finishedTask = Is(EntryType::Task) + " AND finished";
    const std::string timed = "(filing_date & 2047 <> 2047 AND (duration_word & 1 OR series_number = -1))";
    const std::string toDo = "NOT finished AND (" + openTask + " OR " + address + " OR " + note + " OR " + schedule +
                             " AND NOT " + timed + ")";

    return {
        {Dated, "TRUE", EveryDay, ByDate},
        {Schedule, schedule, EveryDay, ByDate},
        {TimedSchedule, schedule + " AND " + timed, EveryDay, ByDate},
        {ToDo, toDo, EveryDay, ByDateThenLowPriority, Reach::WithinOrOverdue},
        {Upcoming, std::string(HasNotice) + " AND NOT finished", EveryDay, ByDate, Reach::AnnouncedWithin},
        {WorkRecord, finishedTask + " OR " + call + " OR " + expense, EveryDay, ByDate},
        {TasksAndCalls, finishedTask + " OR " + call, EveryDay, ByDate},
        {PhoneCalls, call, EveryDay, ByDate},
        {IncomingCalls, call + " AND incoming", EveryDay, ByDate},
        {OutgoingCalls, call + " AND NOT incoming", EveryDay, ByDate},
        {Expenses, expense, EveryDay, ByDate},
        {SubmittedExpenses, expense + " AND submitted", EveryDay, ByDate},
        {UnsubmittedExpenses, expense + " AND NOT submitted", EveryDay, ByDate},

        {TasksByDate, openTask, FirstOpenDay, ByDateThenPriority, Reach::Within, MessageFolder::None, nullptr, true},
        {TasksByPriority, openTask, FirstOpenDay, ByPriority, Reach::Within, MessageFolder::None, &TaskPriorityIndex},
        {NotesByFollowUp, note, FirstOpenDay, ByDate, Reach::Within, MessageFolder::None, &FollowUpIndex},
        {AddressesByFollowUp, address, FirstOpenDay, ByDate, Reach::Within, MessageFolder::None, &FollowUpIndex},

        {FinishedTasks, finishedTask, AsOneEntry, ByDate},
        {AllByModification, "TRUE", AsOneEntry, ByModification},
        {NotesByPosition, note, AsOneEntry, ByPosition, Reach::Within, MessageFolder::None, &NotePositionIndex},
        {NotesByTitle, note, AsOneEntry, ByName, Reach::Within, MessageFolder::None, &NameIndex},
        {AddressesByName, address, AsOneEntry, ByName, Reach::Within, MessageFolder::None, &NameIndex},
        {AddressesByCompany, address, AsOneEntry, ByCompany, Reach::Within, MessageFolder::None, &CompanyIndex},
        {AddressesByWorkZip, address, AsOneEntry, ByWorkZip, Reach::Within, MessageFolder::None, &WorkZipIndex},
        {AddressesByHomeZip, address, AsOneEntry, ByHomeZip},
        {IncomingMessages, "in_basket <> x''", AsOneEntry, ByCreation, Reach::Within, MessageFolder::Incoming},
        {MessageHistory, "in_history <> x''", AsOneEntry, ByCreation, Reach::Within, MessageFolder::History},
        {OutgoingMessages, Is(EntryType::Message), AsOneEntry, ByCreation, Reach::Within, MessageFolder::Outgoing},
        {AddressesByPhone, address + " AND digits <> ''", AsOneEntry, ByPhone},
        {AddressesByExtension, address + " AND extension <> ''", AsOneEntry, ByExtension},
    };
}

} // namespace

const ListDefinition& ListDefinition::Of(CollectorKind kind)
{
    static const std::vector<ListDefinition> definitions = MakeDefinitions();
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [kind](const ListDefinition& definition) { return definition.kind == kind; });
    Q_ASSERT(found != definitions.end());
    return *found;
}

bool ListDefinition::IsOfOneType() const
{
    // Every condition on a type begins with the test that Is() writes; an OR anywhere may take other types too.
    constexpr std::string_view typeTest = "type = ";
    return condition.starts_with(typeTest) && condition.find(" OR ") == std::string::npos;
}

std::optional<ListDefinition::TypeAndRest> ListDefinition::NarrowedType() const
{
    // Is() writes a number, and what narrows the type follows it after an AND.
    constexpr std::string_view and_ = " AND ";
    const std::size_t end = condition.find(and_);
    if (!IsOfOneType() || end == std::string::npos)
        return std::nullopt;
    const std::string_view whole(condition);
    return TypeAndRest{whole.substr(0, end), whole.substr(end + and_.size())};
}

bool IsSortedByDate(CollectorKind kind)
{
    const SortOrder& order = ListDefinition::Of(kind).order;
    return order.text.empty() && order.number.empty();
}
