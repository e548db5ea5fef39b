// Every option of one print run: which entries it takes, what it says of them, and how its pages look.
#pragma once

#include "engine/query/KVViewQuery.h"
#include "engine/record/FieldKind.h"
#include "os/PackedDateTime.h"
#include "print/PrintStyle.h"
#include "report/ReportOptions.h"

enum class RangeKind {
    All,
    /// The caller has put the highlighted entries into the query, with KVViewQuery::SelectOnly.
    Selected,
    FromTo,
};

/// What the limits of a From/To range are. Only the address styles know zip codes and names.
enum class RangeLimits { Dates, ZipCodes, Names };

/// The notes list knows Name, which means by position, and FollowUpDate.
enum class SortChoice { Name, Organization, ZipCode, FollowUpDate };

/// Each list looks at its own choices, and takes any other for the first of them.
enum class IncludeChoice {
    UnfinishedByDate,
    UnfinishedByPriority,
    Finished,
    Incoming, ///< Messages and calls, as is Outgoing.
    Outgoing,
    History,
    AllCalls,
    Unsubmitted,
    Submitted,
};

enum class PrintedAddress { Home = 1, Work, Both };

/// The word processor that the merge opens, and how.
struct WordProcessorChoice {
    QString name;
    /// The program; empty means the desktop's program for the document.
    QString path;
    /// Put before the document on the program's command line, split at blanks.
    QString options;
    QString macro;
    /// Through a driver library of the word processor. None is offered here.
    bool throughDriver = false;
};

/// How much of an entry's text a list prints.
enum class ListText { Critical = 1, Full, FullOnePerPage, TextOnly };

struct ReportParams : ReportOptions {
    static constexpr int AllPhoneNumbers = 0;

    explicit ReportParams(OXDatabase& database)
        : query(database)
    {
    }

    PrintStyle style = PrintStyle::Daily;
    KVViewQuery query;

    RangeKind rangeKind = RangeKind::All;
    RangeLimits rangeLimits = RangeLimits::Dates;
    /// Without a From/To range both are the view's date, where organizer pages, the schedule list and the timeline
    /// start. Left empty, they mean today.
    PackedDateTime fromDate;
    PackedDateTime toDate;
    /// An empty one sets no limit.
    QString fromText;
    QString toText;
    SortChoice sortBy = SortChoice::Name;
    bool excludeAssignees = false;

    // Lists
    IncludeChoice include = IncludeChoice::UnfinishedByDate;
    ListText listText = ListText::Critical;
    std::vector<FieldKind> columns;
    /// The form letter of the mail merge.
    EntryId mergeNote = NoEntry;

    // Addresses
    /// For labels, envelopes, cards and merges. In a phone book, Both prints the name and the organization.
    PrintedAddress address = PrintedAddress::Work;
    bool workAddressFirst = true;
    bool printBothAddresses = true;
    bool lastNameFirst = false;
    int phoneNumbers = AllPhoneNumbers;

    // Envelopes
    /// How the Printing Options dialog shows the places of the two addresses.
    bool distanceInInches = true;

    // The merge into a word processor's document
    WordProcessorChoice wordProcessor;
};
