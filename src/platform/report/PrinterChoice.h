// The printer that a report goes to, how it is set up, and what it can do.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

#include <vector>

/// It is always there, and takes every paper.
inline constexpr char PdfPrinterName[] = "PDF File";

/// The system's printers, then the PDF printer.
QStringList AvailablePrinters();

struct PrinterChoice {
    /// Empty, or a printer that is gone, means the system's default printer, and PDF where there is none.
    QString name;
    bool landscape = false;
    int copies = 1;
    QPrinter::PaperSource paperSource = QPrinter::Auto;
    /// For label forms that do not name their paper.
    QPageSize::PageSizeId paper = QPageSize::Letter;
    bool printToFile = false;
    /// Where a file goes. When it is empty the user is asked.
    QString outputFile;

    /// One of AvailablePrinters.
    QString DeviceName() const;
    bool WritesFile() const;
    bool SupportsPaper(QPageSize::PageSizeId size) const;
    bool PrintsBothSides() const;
    bool HasEnvelopeFeeder() const;
    /// The envelopes that it takes or, when it knows none, all its papers.
    std::vector<QPageSize> EnvelopePapers() const;
    /// The edges of the sheet that it cannot print on, in thousandths of an inch.
    QMarginsF MinimumMargins(const QPageLayout& sheet) const;
};
