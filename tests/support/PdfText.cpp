/*
 * Runs pdftotext on a finished file and splits what it prints into pages; a second function keeps
 * a copy of the file for looking at.
 */
#include "support/PdfText.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

QStringList PdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext cannot read " << qPrintable(path);
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    // A form feed ends each page and does not merely separate two: "one\ftwo\f" splits into three
    // pieces for two pages, the last one empty.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

void KeepPdf(const QString& path, const QString& name)
{
    const QString directory = qEnvironmentVariable("KELVANE_PICTURES");
    if (directory.isEmpty())
        return;
    const QString copy = QDir(directory).filePath(name + ".pdf");
    // QFile::copy does not overwrite, so the copy from an earlier run has to go first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
}
