// What organizer pages ask of the report that fills them.
#pragma once

#include "os/PackedDateTime.h"
#include "os/Result.h"
#include "report/ReportOptions.h"

#include <vector>

enum class ItemKind { Event, Appointment, OpenTask, FinishedTask, Other };

/// One entry, as a page shows it.
struct ReportItemRecord {
    /// The same on every day of an event.
    int id = 0;
    ItemKind kind = ItemKind::Other;
    /// The day and time under which it is listed; a task may have neither.
    PackedDateTime date;
    int endMinute = NoTime;
    /// Set for an event of several days only.
    PackedDateTime lastDay;
    /// Stands before the text: a priority or a time.
    QString lead;
    QString text;
    QString assignees;
    /// Stands at the right edge: an amount or a length of time.
    QString figure;

    bool IsMultiDay() const { return lastDay.HasDate(); }
};

using ReportItems = std::vector<ReportItemRecord>;

/// Both days are included.
struct DaySpan {
    PackedDateTime first;
    PackedDateTime last;

    bool Contains(PackedDateTime day) const { return DateCompare(day, first) >= 0 && DateCompare(day, last) <= 0; }
};

class OrganizerSource {
public:
    virtual ~OrganizerSource() = default;

    /// The appointments are the timed ones. To Do has the other schedule items, once for each of their days, and also
    /// what has no date or is carried over from before.
    virtual Fallible<ReportItems> FormatItems(Section section, DaySpan days) = 0;
    virtual QStringList HolidaysOn(PackedDateTime day) const = 0;
};
