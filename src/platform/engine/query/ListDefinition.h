// What each kind of collector takes, and how it sorts.
#pragma once

#include "engine/query/CollectorKind.h"
#include "engine/record/EntryType.h"

#include <optional>
#include <string>
#include <string_view>

/// SQL expressions for the fields of OXKey.
struct SortOrder {
    static constexpr std::string_view FilingDate = "filing_date";

    std::string_view text;
    std::string_view number;
    std::string_view date = FilingDate;
    std::string_view tieBreak;
    /// A table that gives an entry several rows.
    std::string_view join;

    /// Whether the rows are sorted by a date alone (and the tie-break within a minute): the keys then hold no text or
    /// number of their own, and an entry has one row.
    bool IsByDate() const { return text.empty() && number.empty() && join.empty(); }
};

struct CoveringIndex;

enum class SeriesListing { EveryDay, FirstOpenDay, AsOneEntry };

/// Which dates belong to a range of days.
enum class Reach {
    Within,
    WithinOrOverdue,
    AnnouncedWithin,
};

enum class MessageFolder { None, Incoming, History, Outgoing };

/// What a list takes of the entries: an SQL condition on the entries table; and for a list of one type of entry, that
/// type's test and what else the list asks of the type's entries, so that a plan can seek the type alone.
struct ListCondition {
    ListCondition(const char* text)
        : sql(text)
    {
    }
    ListCondition(std::string text)
        : sql(std::move(text))
    {
    }
    /// `narrowing` is joined to the type's test by AND, so it is in parentheses where it holds an OR.
    static ListCondition OfType(EntryType type, std::string narrowing = {});

    std::string sql;
    /// "type = N", for a list of one type.
    std::string typeTest;
    std::string narrowing;
};

struct ListDefinition {
    CollectorKind kind;
    ListCondition condition;
    SeriesListing series = SeriesListing::AsOneEntry;
    SortOrder order;
    Reach reach = Reach::Within;
    MessageFolder folder = MessageFolder::None;
    /// An index that holds the list's rows in its whole order, key, date and id, if one does.
    const CoveringIndex* index = nullptr;
    /// Whether the rows of its type that the condition refuses come in long runs by date, as the finished tasks lie
    /// before the open ones: a step of its count then passes over the type's rows (ListPlan::stepsTestTheRest).
    bool refusesRunsOfItsType = false;

    static const ListDefinition& Of(CollectorKind kind);

    /// Whether the condition takes one type of entry alone.
    bool IsOfOneType() const { return !condition.typeTest.empty(); }
    /// For a list of one type narrowed further, its test of the type and what narrows it; none otherwise.
    struct TypeAndRest {
        std::string_view type;
        std::string_view rest;
    };
    std::optional<TypeAndRest> NarrowedType() const;
};
