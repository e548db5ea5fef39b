/*
 * Lays out address and phone book entries as rows of text that flow through columns and pages. Add
 * turns an entry into rows, reserves room for them, then takes a strip from the flow for each row
 * and prints into it. The last letter is remembered between calls, so entries must come sorted by
 * letter or headings repeat.
 */
#include "report/books/BookPages.h"

#include "report/page/PageFrame.h"
#include "report/page/ReportDocument.h"

namespace {

// In characters.
constexpr int LeastAddressColumn = 52;
constexpr int LeastPhoneColumn = 58;

constexpr qreal PaddingInLines = 0.3;
constexpr qreal LetterHeightInLines = 1.8;
/// Of a phone book's line, what the label and the number take.
constexpr qreal PhoneShare = 0.55;
constexpr qreal AddressLabelShare = 0.24;

FlowColumns ColumnsOf(const ReportFont& font, BookKind kind)
{
    // Counted in average characters of the body font, so larger type asks for wider columns.
    const int characters = kind == BookKind::Addresses ? LeastAddressColumn : LeastPhoneColumn;
    return {.leastWidth = characters * font.AverageWidth(), .gap = font.Height()};
}

} // namespace

BookPages::BookPages(ReportDocument& document, BookKind kind)
    : m_document(document)
    , m_kind(kind)
    , m_flow([&document] { return StartBinderPage(document); }, ColumnsOf(document.Fonts().body, kind))
    , m_padding(document.Fonts().body.Height() * PaddingInLines)
{
}

qreal BookPages::InnerWidth() const
{
    return m_flow.Width() - 2 * m_padding;
}

qreal BookPages::ValueWidth() const
{
    // With an inner width of 3000, a phone book leaves 1650 for label and number together, and an
    // address book 2280 for the value alone.
    return InnerWidth() * (m_kind == BookKind::Phones ? PhoneShare : 1 - AddressLabelShare);
}

std::vector<BookPages::Row> BookPages::RowsOf(const BookEntry& entry) const
{
    const ReportFonts& fonts = m_document.Fonts();
    // Phone book text wraps in what the numbers leave free, as both share the same rows. Address
    // book text has the whole width, because its values get rows of their own.
    const qreal width = m_kind == BookKind::Phones ? InnerWidth() - ValueWidth() : InnerWidth();
    std::vector<Row> rows;
    for (const QString& line : fonts.bold.Wrap(entry.name, width))
        rows.push_back({.text = line, .isName = true});
    for (const QString& line : fonts.body.Wrap(entry.lines.join(u'\n'), width))
        rows.push_back({line});
    AddValues(rows, entry.values);

    QStringList note = fonts.body.Wrap(entry.note, width);
    // Only a positive amount is a number of lines, counted after wrapping. The named amounts are
    // zero or negative and do not cut the note here.
    if (const int limit = m_document.Options().amountOfText; limit > 0)
        note = note.mid(0, limit);
    for (const QString& line : note)
        rows.push_back({line});
    return rows;
}

void BookPages::AddValues(std::vector<Row>& rows, const std::vector<LabelledValue>& values) const
{
    // Index of the row that takes the next value: from the name's row down in a phone book, below
    // the text so far in an address book.
    std::size_t next = m_kind == BookKind::Phones ? 0 : rows.size();
    for (const LabelledValue& value : values) {
        QString label = value.label;
        for (const QString& line : m_document.Fonts().body.Wrap(value.value, ValueWidth())) {
            // Values may outnumber the text rows. One name row with three numbers grows to three
            // rows, the last two without text.
            rows.resize(std::max(rows.size(), next + 1));
            // The exchange empties the label after its first use, so a value that wraps shows it
            // on its first line only.
            rows[next++].beside = {std::exchange(label, {}), line};
        }
    }
}

void BookPages::Add(const BookEntry& entry)
{
    const ReportOptions& options = m_document.Options();
    const qreal line = m_document.Fonts().body.Height();
    const std::vector<Row> rows = RowsOf(entry);
    // The exchange stores the new letter in any case, even an empty one. The first entry is
    // compared with an empty letter and so gets its heading.
    const bool newLetter = std::exchange(m_letter, entry.letter) != entry.letter && !entry.letter.isEmpty();
    const bool hasHeading = newLetter && options.letterHeadings;
    if (newLetter && options.pageBreakByLetter)
        m_flow.BreakPage();

    // An entry stays whole, and with its heading, unless it is longer than a column.
    const qreal heading = hasHeading ? line * LetterHeightInLines + 2 * m_padding : 0;
    const qreal height = heading + static_cast<qreal>(rows.size()) * line + 2 * m_padding;
    // An entry taller than a column can't be kept whole. It asks for its heading and two lines,
    // and the loop below splits it.
    m_flow.Reserve(height <= m_flow.ColumnHeight() ? height : heading + 2 * line);
    if (hasHeading)
        PrintLetter(entry.letter);

    QRectF printed = m_flow.Take(m_padding);
    for (const Row& row : rows) {
        // The part so far is closed before the next Take can move to another column or page,
        // because CloseEntry draws on the current page. The emptied rectangle then grows from the
        // new column's first row alone.
        if (m_flow.Rest().height() < line) {
            CloseEntry(printed);
            printed = {};
        }
        const QRectF box = m_flow.Take(line);
        PrintRow(box.adjusted(m_padding, 0, -m_padding, 0), row);
        printed |= box;
    }
    CloseEntry(printed);
    // CloseEntry reaches one padding below the last row. With boxes a second one is skipped, so
    // that neighbouring frames do not touch.
    m_flow.Skip(options.drawBox ? 2 * m_padding : m_padding);
}

void BookPages::PrintLetter(const QString& letter)
{
    // The padding above and below, with the band between, must add up to the heading height that
    // Add reserves.
    m_flow.Skip(m_padding);
    const QRectF box = m_flow.Take(m_document.Fonts().body.Height() * LetterHeightInLines);
    ReportPage& page = m_document.Page();
    if (m_document.Options().shadeType != ShadeType::None)
        page.AddFill(box, Ink::Band);
    page.AddText(box.adjusted(m_padding, 0, 0, 0), letter, m_document.Fonts().heading);
    page.AddLine(box.bottomLeft(), box.bottomRight(), HeavyLine);
    m_flow.Skip(m_padding);
}

void BookPages::PrintRow(QRectF box, const Row& row)
{
    const ReportFonts& fonts = m_document.Fonts();
    ReportPage& page = m_document.Page();
    page.AddText(box, row.text, row.isName ? fonts.bold : fonts.body);
    if (m_kind == BookKind::Addresses) {
        // TakeRight cuts the value's strip off the box, which leaves the rest for the label. Row
        // text and label can share that rest, since an address book row never has both.
        const QRectF value = TakeRight(box, ValueWidth());
        page.AddText(box, row.beside.label, fonts.small, Qt::AlignLeft, Ink::Faint);
        page.AddText(value, row.beside.value, fonts.body);
        return;
    }
    QRectF beside = TakeRight(box, ValueWidth());
    // The number takes just its own width at the right edge, and the label is set against its left
    // side, one padding away.
    const QRectF value = TakeRight(beside, fonts.body.WidthOfText(row.beside.value));
    page.AddText(beside.adjusted(0, 0, -m_padding, 0), row.beside.label, fonts.small, Qt::AlignRight, Ink::Faint);
    page.AddText(value, row.beside.value, fonts.body);
}

void BookPages::CloseEntry(const QRectF& printed)
{
    const QRectF frame = printed.adjusted(0, 0, 0, m_padding);
    if (m_document.Options().drawBox)
        m_document.Page().AddFrame(frame, ThinLine);
    else
        m_document.Page().AddLine(frame.bottomLeft(), frame.bottomRight(), HairLine);
}
