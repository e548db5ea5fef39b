// The title, header and footer around the body of a page.
#pragma once

#include <QRectF>
#include <QString>

class ReportDocument;
class ReportFont;

QString ExpandHeaderCodes(QString text, int pageNumber);

/// Prints them at the top and bottom of `area` on the present page, the title only on the first. Gives what is left.
QRectF PrintPageFrame(ReportDocument& document, QRectF area, const ReportFont& font);

/// Starts a page for a binder, with small print in its frame, and gives its body.
QRectF StartBinderPage(ReportDocument& document);
