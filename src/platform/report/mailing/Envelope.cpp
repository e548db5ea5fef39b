/*
 * Plans the sheet for an envelope and prints the return address and the recipient on it. The
 * document must already have the envelope's plan, because the automatic recipient position is a
 * share of the planned page size. Each call of FormatEnvelope starts a page of its own.
 */
#include "report/mailing/Envelope.h"

#include "report/page/ReportDocument.h"

#include <QRegularExpression>

namespace {

/// Of the envelope's width and height, where the recipient begins by itself.
constexpr QPointF AutomaticRecipientShare{0.4, 0.45};
// Only right and bottom are set; left and top come from the corner where the address begins.
constexpr QMarginsF EdgeMargins{0, 0, 250, 250};

QStringList ReturnAddressLines(const ReportOptions& options)
{
    // The pair comes first in the pattern, so that a Windows line end counts as one break and adds
    // no blank line.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    if (options.omitReturnAddress)
        return {};
    return options.returnAddress.split(lineBreak).mid(0, ReportOptions::MaxReturnAddressLines);
}

QRectF AreaFrom(const ReportDocument& document, const AddressPosition& position, QPointF automatic)
{
    const QPointF corner = position.automatic ? automatic : position.offset;
    return document.AreaWithin(EdgeMargins + QMarginsF(corner.x(), corner.y(), 0, 0));
}

} // namespace

PaperPlan EnvelopePlan(const ReportOptions& options)
{
    const QPageSize paper(options.envelopeSize);
    // An envelope must lie wider than high. Comm10E is defined as 105 by 241 mm, so it is turned.
    const bool isWide = paper.sizePoints().width() >= paper.sizePoints().height();
    // The choice is kept for a printer that has no feeder, which is fed by hand.
    const bool feeds = options.useEnvelopeFeeder && options.printer.HasEnvelopeFeeder();
    return PaperPlan::ForSheets(paper, isWide ? QPageLayout::Portrait : QPageLayout::Landscape,
                                feeds ? QPrinter::Envelope : QPrinter::Manual);
}

void FormatEnvelope(ReportDocument& document, const MailingItem& recipient)
{
    const ReportOptions& options = document.Options();
    const QSizeF size = document.Plan().pageSize;
    // On a page of 9500 by 4125 the recipient begins at 3800 across and about 1856 down.
    const QPointF middle(size.width() * AutomaticRecipientShare.x(), size.height() * AutomaticRecipientShare.y());
    ReportPage& page = document.StartAPage();
    PrintMailingItem(page, AreaFrom(document, options.returnPosition, ReportOptions::DefaultReturnPosition),
                     {ReturnAddressLines(options)}, document.Fonts().body);
    PrintMailingItem(page, AreaFrom(document, options.recipientPosition, middle), recipient, document.Fonts().body);
}
