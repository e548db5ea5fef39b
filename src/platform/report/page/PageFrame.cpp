/*
 * Prints the title, header and footer of a page by cutting strips off the area, and gives back
 * what remains for the body. An empty text takes no room.
 */
#include "report/page/PageFrame.h"

#include "engine/format/Formatting.h"
#include "os/Clock.h"
#include "report/page/ReportDocument.h"

namespace {

/// In lines of the frame's font.
constexpr qreal GapToBody = 0.3;

void PrintLine(ReportDocument& document, const QRectF& box, const PageLine& line, const ReportFont& font)
{
    // Indexed by the justification's number, so the order must match that enum: 0 is left, 1
    // right, 2 centred.
    constexpr Qt::AlignmentFlag Alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    document.Page().AddText(box, ExpandHeaderCodes(line.text, document.PageNumber()), font,
                            Alignments[static_cast<int>(line.justification)]);
}

} // namespace

QString ExpandHeaderCodes(QString text, int pageNumber)
{
    const PackedDateTime now = DateToday();
    text.replace("[Date]", FormatDate(now, DateStyle::WithWeekday));
    text.replace("[Time]", FormatTimeOfDay(now.Minute()));
    // Replaces each # in the text, so "Page #" becomes "Page 3" on the third page.
    return text.replace(u'#', QString::number(pageNumber));
}

QRectF PrintPageFrame(ReportDocument& document, QRectF area, const ReportFont& font)
{
    const ReportOptions& options = document.Options();
    const ReportFont& titleFont = document.Fonts().heading;
    // The title takes its strip first and so stands above the header.
    if (document.PageNumber() == 1 && !options.title.text.isEmpty())
        PrintLine(document, TakeTop(area, titleFont.Height()), options.title, titleFont);
    if (!options.header.text.isEmpty()) {
        PrintLine(document, TakeTop(area, font.Height()), options.header, font);
        TakeTop(area, font.Height() * GapToBody);
    }
    if (!options.footer.text.isEmpty()) {
        PrintLine(document, TakeBottom(area, font.Height()), options.footer, font);
        TakeBottom(area, font.Height() * GapToBody);
    }
    return area;
}

QRectF StartBinderPage(ReportDocument& document)
{
    // The page must be started first, since the frame draws on the present page and uses its
    // number.
    document.StartAPage();
    return PrintPageFrame(document, document.BinderArea(), document.Fonts().small);
}
