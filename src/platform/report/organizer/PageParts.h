// The measures and small parts that daily, weekly and monthly pages have in common.
#pragma once

#include "report/organizer/OrganizerSource.h"

#include <QRectF>

#include <vector>

class ReportDocument;

qreal LinePitch(const ReportDocument& document);
/// Between a box's edge and its text.
qreal Padding(const ReportDocument& document);
qreal BandHeight(const ReportDocument& document);

/// The shaded strip that names a box, with a remark at its right.
void PrintBand(ReportDocument& document, const QRectF& box, const QString& heading, const QString& remark = {});
/// Takes a heading with a heavy rule off the top of the body.
void PrintPageHeading(ReportDocument& document, QRectF& body, const QString& heading);
/// Fills a box with lines to write on.
void PrintWritingLines(ReportDocument& document, QRectF box);

qreal SmallMonthWidth(const ReportDocument& document);
qreal SmallMonthHeight(const ReportDocument& document);
/// A month to look dates up in, with the marked days shaded.
void PrintSmallMonth(ReportDocument& document, QRectF box, PackedDateTime month, DaySpan marked);

/// Divides a height among boxes. Those that want little get what they want, and the others equal shares of the rest;
/// when there is room to spare, it goes to the smallest.
std::vector<qreal> ShareHeight(const std::vector<qreal>& wanted, qreal available);

/// "March 2026".
QString MonthTitle(PackedDateTime day);
/// "9:30a", or "9:30" on the 24-hour clock.
QString ShortTime(int minute);
