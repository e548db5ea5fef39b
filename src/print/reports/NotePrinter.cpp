/*
 * Wraps a note to the width of the flow and prints it line by line, each line in a box taken from
 * the flow.
 */
#include "print/reports/NotePrinter.h"

#include "controls/editor/WrappedNote.h"
#include "engine/record/EntryRecord.h"
#include "report/Lengths.h"
#include "report/page/ColumnFlow.h"
#include "report/page/ReportDocument.h"

void PrintText(ReportDocument& document, ColumnFlow& flow, const QString& text, const NoteLayout& layout)
{
    const ReportFont& font = document.Fonts().body;
    // The width is read once and all lines are wrapped before the first is placed, so later pages
    // of the flow must be as wide as this one.
    const TextWrapper wrapper{.width = [&font](QStringView cluster) { return font.WidthOfText(cluster); },
                              .tabWidth = TabWidthOnDevice(layout.tabWidth, UnitsPerInch),
                              .wrapWidth = flow.Width()};
    std::vector<EditorLineInfo> lines = PrepareForPrinting(text, wrapper);
    // Blank lines at the end could run over into a page with nothing on it.
    while (!lines.empty() && lines.back().text.trimmed().isEmpty())
        lines.pop_back();
    for (const EditorLineInfo& line : lines) {
        const QRectF box = flow.Take(font.Height());
        for (const TextRun& run : line.runs)
            document.Page().AddTextAt(box.topLeft() + QPointF(run.x, 0), run.text, font);
    }
}
