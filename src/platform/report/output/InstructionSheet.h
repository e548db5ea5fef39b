// A single printed sheet that tells the user something about the printer.
#pragma once

#include <QStringList>

class QWidget;
struct PrinterChoice;

/// Prints a heading above its paragraphs, and reports a failure.
void PrintInstructionSheet(QWidget* parent, PrinterChoice printer, const QString& heading,
                           const QStringList& paragraphs);
