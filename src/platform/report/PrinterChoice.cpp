/*
 * Resolves a printer's name to a device and answers what that device can do. Nothing is cached:
 * the device is looked up again for each question, so a changed name or system default shows at
 * once. A null device stands for the PDF printer in all of these answers.
 */
#include "report/PrinterChoice.h"

#include "report/Lengths.h"

#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr QPageSize::PageSizeId CommonEnvelopes[] = {
    QPageSize::Comm10E,          QPageSize::Envelope9,
    QPageSize::Envelope11,       QPageSize::Envelope12,
    QPageSize::Envelope14,       QPageSize::EnvelopeMonarch,
    QPageSize::EnvelopePersonal, QPageSize::DLE,
    QPageSize::EnvelopeC4,       QPageSize::C5E,
    QPageSize::EnvelopeC6,       QPageSize::EnvelopeC65,
    QPageSize::EnvelopeB5,
};

/// Null for the PDF printer.
QPrinterInfo DeviceOf(const PrinterChoice& choice)
{
    // This comes before the lookup, as an unknown name would end at the default printer and never
    // at PDF.
    if (choice.name == PdfPrinterName)
        return {};
    const QPrinterInfo named = choice.name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(choice.name);
    return named.isNull() ? QPrinterInfo::defaultPrinter() : named;
}

bool Takes(const QPrinterInfo& device, QPageSize::PageSizeId size)
{
    // A null device has no list of papers to search, so without this the PDF printer would take
    // none.
    if (device.isNull())
        return true;
    // Equivalence goes by size and not by name, so a driver's own name for the same envelope still
    // matches.
    return std::ranges::any_of(device.supportedPageSizes(),
                               [size](const QPageSize& paper) { return paper.isEquivalentTo(QPageSize(size)); });
}

} // namespace

QStringList AvailablePrinters()
{
    return QPrinterInfo::availablePrinterNames() << PdfPrinterName;
}

QString PrinterChoice::DeviceName() const
{
    const QPrinterInfo device = DeviceOf(*this);
    return device.isNull() ? PdfPrinterName : device.printerName();
}

bool PrinterChoice::WritesFile() const
{
    // A real device can write to a file too. Its papers still count then, as SupportsPaper looks
    // only at the device.
    return printToFile || DeviceOf(*this).isNull();
}

bool PrinterChoice::SupportsPaper(QPageSize::PageSizeId size) const
{
    return Takes(DeviceOf(*this), size);
}

bool PrinterChoice::PrintsBothSides() const
{
    return WritesFile() || DeviceOf(*this).supportedDuplexModes().contains(QPrinter::DuplexLongSide);
}

bool PrinterChoice::HasEnvelopeFeeder() const
{
    // Qt lists the trays of a printer on Windows only. A printer without a feeder ignores the request for it.
    return !DeviceOf(*this).isNull();
}

std::vector<QPageSize> PrinterChoice::EnvelopePapers() const
{
    const QPrinterInfo device = DeviceOf(*this);
    std::vector<QPageSize> papers;
    for (const QPageSize::PageSizeId size : CommonEnvelopes) {
        if (Takes(device, size))
            papers.emplace_back(size);
    }
    // The PDF printer does not get here, since it takes each of the common envelopes.
    if (papers.empty())
        std::ranges::copy(device.supportedPageSizes(), std::back_inserter(papers));
    return papers;
}

QMarginsF PrinterChoice::MinimumMargins(const QPageLayout& sheet) const
{
    if (WritesFile())
        return {};
    QPrinter printer(DeviceOf(*this));
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    // Read only after the paper and orientation are set, because the unprintable edges can differ
    // with both. In inches, an edge of 0.25 becomes 250.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    return layout.minimumMargins() * UnitsPerInch;
}
