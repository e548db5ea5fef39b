/*
 * Keeps one table that says, for each kind of collector, which entries it takes, how a series is
 * listed, how the rows sort and which index may serve them. MakeDefinitions fills it from shared
 * conditions and sort orders; ListDefinition::Of builds it at the first call and looks kinds up in
 * it. Conditions on one type go through ListCondition::OfType, which keeps the type's test apart
 * so that NarrowedType can hand it to a plan.
 */
#include "engine/query/ListDefinition.h"

#include "engine/query/QuerySchema.h"
#include "engine/record/EntryType.h"

#include <algorithm>
#include <vector>

namespace {

constexpr SortOrder ByName{.text = NameOrder};
constexpr SortOrder ByCompany{.text = CompanyOrder};
constexpr SortOrder ByWorkZip{.text = WorkZipOrder};
// The tab sorts below digits and letters, so a zip that begins another comes first whatever the
// names: 123 before 1234. Equal zips then sort by name.
constexpr SortOrder ByHomeZip{.text = "home_zip_key || char(9) || name_key"};
constexpr std::string_view PhoneJoin = "JOIN phone_numbers ON entry = id";
constexpr SortOrder ByPhone{.text = "digits", .number = "slot", .join = PhoneJoin};
constexpr SortOrder ByExtension{.text = "extension", .number = "slot", .join = PhoneJoin};
constexpr SortOrder ByPosition{.number = "note_position"};
constexpr SortOrder ByPriority{.number = "priority"};
constexpr SortOrder ByDate{};
constexpr SortOrder ByDateThenPriority{.tieBreak = "priority"};
constexpr SortOrder ByDateThenLowPriority{.tieBreak = "-priority"};
// The remainder is the part within a minute: 61,500 gives 1,500, which orders changes that share a
// minute.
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

    const ListCondition schedule = ListCondition::OfType(EntryType::Schedule);
    const ListCondition address = ListCondition::OfType(EntryType::Address);
    const ListCondition note = ListCondition::OfType(EntryType::Note);
    const ListCondition call = ListCondition::OfType(EntryType::PhoneCall);
    const ListCondition expense = ListCondition::OfType(EntryType::Expense);
    const ListCondition openTask = ListCondition::OfType(EntryType::Task, "NOT finished");
    const ListCondition finishedTask = ListCondition::OfType(EntryType::Task, "finished");
    const std::string timed = "(filing_date & 2047 <> 2047 AND (duration_word & 1 OR series_number = -1))";
    // AND binds tighter than OR, so the last term takes the schedule items that are not timed, and
    // the parentheses apply NOT finished to all four types. As plain text, the condition leaves
    // typeTest empty, so the list does not count as one of a single type.
    const std::string toDo = "NOT finished AND (" + openTask.sql + " OR " + address.sql + " OR " + note.sql + " OR " +
                             schedule.sql + " AND NOT " + timed + ")";

    // Each row fills the fields of ListDefinition in their order and leaves the rest at their
    // defaults, so a row that names an index has to spell out reach and folder first. WorkRecord
    // and TasksAndCalls have an OR at the top level: SQL that joins such a condition to another by
    // AND must put it in parentheses.
    return {
        {Dated, "TRUE", EveryDay, ByDate},
        {Schedule, schedule, EveryDay, ByDate},
        {TimedSchedule, ListCondition::OfType(EntryType::Schedule, timed), EveryDay, ByDate},
        {ToDo, toDo, EveryDay, ByDateThenLowPriority, Reach::WithinOrOverdue},
        {Upcoming, std::string(HasNotice) + " AND NOT finished", EveryDay, ByDate, Reach::AnnouncedWithin},
        {WorkRecord, finishedTask.sql + " OR " + call.sql + " OR " + expense.sql, EveryDay, ByDate},
        {TasksAndCalls, finishedTask.sql + " OR " + call.sql, EveryDay, ByDate},
        {PhoneCalls, call, EveryDay, ByDate},
        {IncomingCalls, ListCondition::OfType(EntryType::PhoneCall, "incoming"), EveryDay, ByDate},
        {OutgoingCalls, ListCondition::OfType(EntryType::PhoneCall, "NOT incoming"), EveryDay, ByDate},
        {Expenses, expense, EveryDay, ByDate},
        {SubmittedExpenses, ListCondition::OfType(EntryType::Expense, "submitted"), EveryDay, ByDate},
        {UnsubmittedExpenses, ListCondition::OfType(EntryType::Expense, "NOT submitted"), EveryDay, ByDate},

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
        {OutgoingMessages, ListCondition::OfType(EntryType::Message), AsOneEntry, ByCreation, Reach::Within,
         MessageFolder::Outgoing},
        {AddressesByPhone, ListCondition::OfType(EntryType::Address, "digits <> ''"), AsOneEntry, ByPhone},
        {AddressesByExtension, ListCondition::OfType(EntryType::Address, "extension <> ''"), AsOneEntry, ByExtension},
    };
}

} // namespace

ListCondition ListCondition::OfType(EntryType type, std::string narrowing)
{
    ListCondition condition(Is(type));
    // Copied before the narrowing is added: with "finished", sql becomes "type = N AND finished"
    // while typeTest stays "type = N".
    condition.typeTest = condition.sql;
    if (!narrowing.empty())
        condition.sql += " AND " + narrowing;
    condition.narrowing = std::move(narrowing);
    return condition;
}

const ListDefinition& ListDefinition::Of(CollectorKind kind)
{
    // Built once and not changed afterwards, so the references handed out stay valid, and a
    // ListPeriod can keep a pointer to its definition.
    static const std::vector<ListDefinition> definitions = MakeDefinitions();
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [kind](const ListDefinition& definition) { return definition.kind == kind; });
    // Each kind asked for must have a row in MakeDefinitions.
    Q_ASSERT(found != definitions.end());
    return *found;
}

// The views point into this definition's own strings, so they must not outlive it. NotesByTitle
// gives none, since it takes all notes; FinishedTasks gives both parts.
std::optional<ListDefinition::TypeAndRest> ListDefinition::NarrowedType() const
{
    if (!IsOfOneType() || condition.narrowing.empty())
        return std::nullopt;
    return TypeAndRest{condition.typeTest, condition.narrowing};
}

// Goes by the lack of a text, number and join, not by which date sorts the rows: true for
// AllByModification, false for TasksByPriority.
bool IsSortedByDate(CollectorKind kind)
{
    return ListDefinition::Of(kind).order.IsByDate();
}
