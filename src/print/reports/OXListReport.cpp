/*
 * Prints a list with a row of columns for each entry and the entry's text below it, or the text
 * alone. The constructor settles the columns and how much is printed; FormatItems then sets up the
 * flow, sends each entry through PrintEntry and closes with the totals. The flow gets its pages
 * from StartPage, which puts the headers on them, so it must exist before the first entry is
 * printed. PrintEntry adds up the amounts that PrintTotals shows at the end.
 */
#include "print/reports/OXListReport.h"

#include "engine/format/Formatting.h"
#include "engine/record/EntrySummary.h"
#include "os/Messages.h"
#include "print/reports/EntryTexts.h"
#include "print/reports/ListCells.h"
#include "print/reports/ListRows.h"
#include "print/reports/NotePrinter.h"
#include "report/page/PageFrame.h"
#include "viewkit/render/OXOutputEntry.h"

namespace {

constexpr qreal HeaderGapsPerLine = 8;

bool IsAmount(const ListColumn& column)
{
    return column.fields.front() == FieldKind::Amount;
}

} // namespace

qreal HeaderGap(const ReportFont& font)
{
    return font.Height() / HeaderGapsPerLine;
}

// m_listText looks at m_columns, so it must be declared after it in the class. With no column
// left, the list falls back to text alone.
OXListReport::OXListReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback)
    , m_columns(params.columns, m_document.Fonts().bold.AverageWidth(), m_document.AreaWithin(params.margins).width())
    , m_listText(m_columns.Columns().empty() ? ListText::TextOnly : params.listText)
{
}

Result OXListReport::FormatItems()
{
    // Tests m_params and not m_listText, which already says TextOnly when no column is left; the
    // question would then be skipped in just that case.
    if (!m_columns.AllFit() && m_params.listText != ListText::TextOnly)
        KV_TRY(AskAboutMissingColumns());
    m_flow.emplace([this] { return StartPage(); });

    const auto print = [this](const OXOutputEntry& entry) {
        PrintEntry(entry);
        return Result::Ok;
    };
    if (m_params.style == PrintStyle::AddressList) {
        KV_TRY(m_entries.ForEachAddress(print));
    } else {
        const Fallible<std::vector<OXKey>> rows = GatherListRows(m_params, m_entries);
        KV_TRY(rows.Status());
        KV_TRY(m_entries.ForEachInRange(*rows, print));
    }
    PrintTotals();
    return Result::Ok;
}

Result OXListReport::AskAboutMissingColumns() const
{
    m_feedback.End();
    const Answer answer = ShowMessage({.text = "All of the selected columns will not fit on the page. Do you want to "
                                               "change the page size, orientation, or font size?",
                                       .buttons = MessageButtons::YesNoCancel});
    // Yes stops the report with NotConfirmed, No goes on with the columns that fit, and any other
    // answer cancels.
    if (answer == Answer::Yes)
        return Result::NotConfirmed;
    return answer == Answer::No ? Result::Ok : Result::Cancelled;
}

QRectF OXListReport::StartPage()
{
    m_document.StartAPage();
    QRectF body = PrintPageFrame(m_document, m_document.AreaWithin(m_params.margins), m_document.Fonts().body);
    if (m_listText != ListText::TextOnly)
        PrintHeaders(body);
    return body;
}

void OXListReport::PrintHeaders(QRectF& body)
{
    const ReportFont& font = m_document.Fonts().bold;
    QStringList headers;
    for (const ListColumn& column : m_columns.Columns())
        headers << column.header;
    // With a font 16 high the gap is 2: the header line takes 20 and leaves 4 free below it.
    const QRectF line = TakeTop(body, font.Height() + 2 * HeaderGap(font));
    m_document.Page().AddLine(line.topLeft(), line.topRight(), HeavyLine);
    PrintCells(line, headers, font);
    m_document.Page().AddLine(line.bottomLeft(), line.bottomRight(), ThinLine);
    TakeTop(body, 2 * HeaderGap(font));
}

void OXListReport::PrintCells(const QRectF& line, const QStringList& texts, const ReportFont& font)
{
    const std::vector<QRectF> boxes = m_columns.PlaceColumns(line);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const ListColumn& column = m_columns.Columns()[index];
        // There must be a text for each column, if only an empty one.
        const QString& text = texts[static_cast<qsizetype>(index)];
        QRectF box = boxes[index];
        // Amounts line up at their right, and a figure is never shortened.
        if (IsAmount(column))
            box.setWidth(std::max(column.width, font.WidthOfText(text)));
        m_document.Page().AddText(box, text, font, IsAmount(column) ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void OXListReport::PrintEntry(const OXOutputEntry& entry)
{
    // Without rows, too, each entry starts a new page.
    if (m_listText == ListText::FullOnePerPage || m_listText == ListText::TextOnly)
        m_flow->BreakPage();
    if (m_listText != ListText::TextOnly)
        PrintRow(entry);
    PrintText(m_document, *m_flow, TextBelowRow(entry), entry.Record().layout);
    m_totalAmount += entry.Record().amount;
}

void OXListReport::StartRow(qsizetype lineCount)
{
    const qreal line = m_document.Fonts().body.Height();
    // The place for the rule is noted half a line down, before the flow moves. For two lines of
    // height 12, the rule lies 6 down, the row 12 down, and 36 are reserved. If that leads to a
    // new page, the row is at its top and the rule, measured on the page before, is not drawn.
    const QRectF above = m_flow->Rest().adjusted(0, line / 2, 0, 0);
    m_flow->Skip(line);
    // A row stays whole, and with the first line of its text.
    m_flow->Reserve(static_cast<qreal>(lineCount + 1) * line);
    if (!m_flow->AtTop())
        m_document.Page().AddLine(above.topLeft(), above.topRight(), HairLine);
}

void OXListReport::PrintRow(const OXOutputEntry& entry)
{
    std::vector<QStringList> cells;
    qsizetype lineCount = 1;
    for (const ListColumn& column : m_columns.Columns()) {
        QStringList& lines = cells.emplace_back();
        for (const FieldKind field : column.fields)
            lines << CellLines(entry, field);
        lineCount = std::max(lineCount, lines.size());
    }
    StartRow(lineCount);
    for (qsizetype line = 0; line < lineCount; ++line) {
        QStringList texts;
        // A cell with fewer lines than the tallest gives empty strings, so PrintCells still gets a
        // text for each column.
        for (const QStringList& cell : cells)
            texts << cell.value(line);
        const ReportFont& font = line == 0 ? m_document.Fonts().bold : m_document.Fonts().body;
        PrintCells(m_flow->Take(font.Height()), texts, font);
    }
}

QString OXListReport::TextBelowRow(const OXOutputEntry& entry) const
{
    const EntryRecord& record = entry.Record();
    const QString text = DescribeEntry(record, m_listText != ListText::Critical);
    if (record.type != EntryType::Address)
        return text;

    const bool textOnly = m_listText == ListText::TextOnly;
    // In an address list with rows, the choice of a Text column decides whether the text is
    // printed below, even if that column did not fit on the page.
    if (m_params.style == PrintStyle::AddressList && !textOnly)
        return std::ranges::count(m_params.columns, FieldKind::Text) > 0 ? text : QString();
    // No column says whose address it is.
    QStringList lines{FormatAddressSummary(record.address)};
    if (m_params.style != PrintStyle::AddressList && (textOnly || m_listText == ListText::Critical))
        lines << CellLines(entry, FieldKind::Phone);
    return JoinNonEmpty(lines << text, "\n");
}

void OXListReport::PrintTotals()
{
    if (m_listText == ListText::TextOnly || std::ranges::none_of(m_columns.Columns(), IsAmount))
        return;
    QStringList texts;
    for (const ListColumn& column : m_columns.Columns())
        texts << (IsAmount(column) ? FormatMoney(m_totalAmount) : QString());
    // The first column takes the word unless it holds the amount itself. It exists, since without
    // any column the method has returned above.
    if (texts.front().isEmpty())
        texts.front() = "Total";

    const ReportFont& font = m_document.Fonts().bold;
    m_flow->Skip(font.Height() / 2);
    const QRectF line = m_flow->Take(font.Height() + 2 * HeaderGap(font));
    m_document.Page().AddLine(line.topLeft(), line.topRight(), HeavyLine);
    PrintCells(line, texts, font);
}
