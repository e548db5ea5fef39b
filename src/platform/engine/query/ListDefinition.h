// What each kind of collector takes, and how it sorts.
#pragma once

#include "engine/query/CollectorKind.h"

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

struct ListDefinition {
    CollectorKind kind;
    /// An SQL condition on the entries table.
    std::string condition;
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

    /// Whether the condition takes one type of entry alone, narrowed further only by what follows an AND.
    bool IsOfOneType() const;
    /// For a list of one type narrowed further, its test of the type and what narrows it; none otherwise.
    struct TypeAndRest {
        std::string_view type;
        std::string_view rest;
    };
    std::optional<TypeAndRest> NarrowedType() const;
};
