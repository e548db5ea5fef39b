// Prints a note down the page with the tabs and hanging indents that it has in the editor.
#pragma once

#include <QString>

class ColumnFlow;
class ReportDocument;
struct NoteLayout;

void PrintText(ReportDocument& document, ColumnFlow& flow, const QString& text, const NoteLayout& layout);
