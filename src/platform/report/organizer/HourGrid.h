// The appointments of a day on a grid of hours.
#pragma once

#include "report/organizer/ItemList.h"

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

    /// The rows of one step, each with its items and the height that they want.
    struct Layout {
        std::vector<Row> rows;
        std::vector<ItemList> lists;
        std::vector<qreal> wanted;
    };

    std::vector<Row> RowsOf(int step) const;
    Layout LayOut(int step, qreal width) const;
    Layout ChooseLayout(QSizeF room) const;
    ReportItems BeginningIn(Row row) const;
    bool IsBusy(Row row) const;
    void PrintShading(const QRectF& strip, const QRectF& items) const;
    void PrintTime(QRectF box, int minute) const;

    ReportDocument& m_document;
    ReportItems m_appointments;
};
