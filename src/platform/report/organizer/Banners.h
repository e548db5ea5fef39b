// The events of several days, as bars across a run of days.
#pragma once

#include "report/organizer/OrganizerSource.h"

#include <QRectF>

class ReportDocument;

class Banners {
public:
    /// Takes the multi-day events of those days out of `items`, as far as they fit in that many lanes.
    /// The events must be in the order of their days.
    Banners(ReportItems& items, DaySpan days, int mostLanes);

    qreal Height(const ReportDocument& document) const;
    /// The days divide the box's width equally.
    void Print(ReportDocument& document, const QRectF& box) const;

private:
    struct Bar {
        ReportItemRecord event;
        int firstColumn;
        int lastColumn;
        int lane;
    };

    bool Place(const ReportItemRecord& event);

    DaySpan m_days;
    int m_mostLanes;
    std::vector<Bar> m_bars;
    /// The last column in use of each lane.
    std::vector<int> m_laneEnds;
};
