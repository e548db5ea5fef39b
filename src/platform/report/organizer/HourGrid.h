// The appointments of a day on a grid of hours.
#pragma once

#include "report/organizer/OrganizerSource.h"

#include <QRectF>

class ReportDocument;

/// It covers the business day. Hours outside get a row when something begins in them, and a row grows to hold its
/// items.
class HourGrid {
public:
    HourGrid(ReportDocument& document, ReportItems appointments);

    /// Gives the appointments that found no room.
    [[nodiscard]] ReportItems Print(QRectF box) const;

private:
    /// Its end is the first minute that it does not cover.
    struct Row {
        int begin;
        int end;
    };

    std::vector<Row> RowsOf(int step) const;
    std::vector<Row> RowsFitting(qreal height) const;
    ReportItems BeginningIn(Row row) const;
    bool IsBusy(Row row) const;
    void PrintShading(const QRectF& strip, const QRectF& items) const;
    void PrintTime(QRectF box, int minute) const;

    ReportDocument& m_document;
    ReportItems m_appointments;
};
