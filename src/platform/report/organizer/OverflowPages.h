// Collects the items that found no room on an organizer page, and prints them on as many pages as they need.
#pragma once

#include "report/organizer/OrganizerSource.h"

class ColumnFlow;
class ReportDocument;

class OverflowPages {
public:
    explicit OverflowPages(ReportDocument& document);

    /// Items that are added under one heading several times in a row make one list.
    void Add(const QString& heading, const ReportItems& items);
    /// Prints and forgets what has been added. Without items there is no page.
    void Print(const QString& pageHeading);

private:
    struct Group {
        QString heading;
        ReportItems items;
    };

    void PrintGroup(ColumnFlow& flow, const Group& group);

    ReportDocument& m_document;
    std::vector<Group> m_groups;
};
