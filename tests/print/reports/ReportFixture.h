// A database and the options of a run, printed to PDF and read back.
#pragma once

#include "print/ReportParams.h"
#include "print/reports/RunReport.h"
#include "support/DialogScript.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

class ReportFixture : public testing::Test {
protected:
    explicit ReportFixture(DatabaseKind kind = DatabaseKind::SingleUser)
        : db(kind)
    {
        params.printer = {.name = PdfPrinterName, .outputFile = TestPath("report.pdf")};
    }

    /// The text of each page. With a name, the file is kept among the pictures.
    QStringList PrintPages(PrintStyle style, const QString& name = {})
    {
        params.style = style;
        QFile::remove(params.printer.outputFile);
        EXPECT_EQ(RunReport(params, ReportOutput::Print), ReportOutcome::Finished);
        if (!name.isEmpty())
            KeepPdf(params.printer.outputFile, name);
        return PdfPages(params.printer.outputFile);
    }

    QString Print(PrintStyle style, const QString& name = {}) { return PrintPages(style, name).join(u' '); }

    void SetRange(PackedDateTime from, PackedDateTime to)
    {
        params.rangeKind = RangeKind::FromTo;
        params.fromDate = from;
        params.toDate = to;
    }

    EntryId AddDated(EntryType type, const QString& text, PackedDateTime day, const RecordEdit& edit = {})
    {
        return AddEntry(db, type, text, [&](EntryRecord& record) {
            record.entryDate = day.WithMinute(NoTime);
            if (edit)
                edit(record);
        });
    }

    TestDatabase db;
    ReportParams params{db};
    DialogScript script;
};

/// Those of the words that the text holds, in the order in which they first come.
inline QString WordsIn(const QString& text, const QString& words)
{
    QStringList found = words.split(u' ');
    found.removeIf([&](const QString& word) { return !text.contains(word); });
    std::ranges::sort(found, {}, [&](const QString& word) { return text.indexOf(word); });
    return found.join(u' ');
}
