// Reads a PDF file back, with a program that knows nothing of ours.
#pragma once

#include <QStringList>

/// The text of each page in the order in which it was drawn, with single blanks between the words.
QStringList PdfPages(const QString& path);

/// Copies the file to <name>.pdf in $KELVANE_PICTURES, when that is set.
void KeepPdf(const QString& path, const QString& name);
