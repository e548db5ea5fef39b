/*
 * Fits a label form to its sheet and prints one item on each label in turn. PlanOf derives the
 * paper from the form, SetUpForm adapts a private copy of the form to the planned page, and Add
 * prints at the current position and moves it on. The position stays below across times down, and
 * its return to 0 makes the next Add start a page.
 */
#include "report/mailing/LabelSheets.h"

#include "report/Lengths.h"
#include "report/page/ReportDocument.h"

namespace {

/// Kept clear on every side of a label, because paper never feeds quite straight.
constexpr QMarginsF LeastMargins{40, 40, 40, 40};
/// How far a label may reach beyond the sheet, for forms whose measures are rounded.
constexpr int Overhang = 100;

} // namespace

PaperPlan LabelSheets::PlanOf(const ReportOptions& options)
{
    const LabelForm& form = options.labelForm;
    const PrinterChoice& printer = options.printer;
    if (!form.laser) {
        // A page is a single row. Three labels of 4000 with gaps of 125 and margins of 188 give
        // 376 + 12375 - 125 = 12626, as no gap follows the last label.
        const int width = 2 * form.leftMargin + std::max(form.across, 1) * form.ColumnPitch() - form.columnDistance;
        // The exact match keeps Qt from replacing the row's size with a standard one that is
        // merely close.
        const QPageSize row(QSizeF(width, form.RowPitch()) / UnitsPerInch, QPageSize::Inch, {}, QPageSize::ExactMatch);
        return PaperPlan::ForSheets(row, QPageLayout::Portrait, printer.paperSource);
    }
    return PaperPlan::ForSheets(QPageSize(form.paper.value_or(printer.paper)),
                                printer.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                printer.paperSource);
}

LabelSheets::LabelSheets(ReportDocument& document)
    : m_document(document)
    , m_form(document.Options().labelForm)
{
    // This must come first: the start position below is clamped to the counts as they are after
    // turning and fitting.
    SetUpForm();
    const ReportOptions& options = document.Options();
    const int row = std::clamp(options.firstDown, 1, m_form.down) - 1;
    // On a form with three across, second row and third column give 1 * 3 + 2 = 5, the sixth
    // label.
    m_position = row * m_form.across + std::clamp(options.firstAcross, 1, m_form.across) - 1;
}

void LabelSheets::SetUpForm()
{
    const QSize sheet = m_document.Plan().pageSize.toSize();
    LabelForm& form = m_form;
    if (!form.laser) {
        form.down = 1;
        form.topMargin = 0;
    }
    if (m_document.Plan().orientation == QPageLayout::Landscape && !form.custom) {
        // Turning the sheet makes its bottom margin the left one and its left margin the top one.
        // Ten rows of 1000 below a top margin of 500 on a page 11000 wide leave 500. Custom forms
        // are taken as already measured the way they lie.
        const int bottomMargin = sheet.width() - form.topMargin - form.down * form.RowPitch() + form.rowDistance;
        form.topMargin = std::exchange(form.leftMargin, bottomMargin);
        std::swap(form.across, form.down);
        std::swap(form.width, form.height);
        std::swap(form.columnDistance, form.rowDistance);
    }

    // A custom form may claim more labels than its paper holds. The addresses must not fall off the edge.
    const auto fitting = [](int wanted, int room, int pitch) {
        // With room for 8437 and a pitch of 4125, (8437 + 100) / 4125 gives 2, so three wanted
        // labels become two. At least one remains, which the divisions by across and the clamps
        // rely on.
        return std::max(1, std::min(wanted, (room + Overhang) / std::max(pitch, 1)));
    };
    form.across = fitting(form.across, sheet.width() - form.leftMargin + form.columnDistance, form.ColumnPitch());
    form.down = fitting(form.down, sheet.height() - form.topMargin + form.rowDistance, form.RowPitch());
}

QRectF LabelSheets::LabelAt(int position) const
{
    const int column = position % m_form.across;
    const int row = position / m_form.across;
    return QRect(m_form.leftMargin + column * m_form.ColumnPitch(), m_form.topMargin + row * m_form.RowPitch(),
                 m_form.width, m_form.height);
}

void LabelSheets::Add(const MailingItem& item)
{
    // The page number is checked too, because the first label may not be at position 0 and still
    // needs a page.
    if (m_position == 0 || m_document.PageNumber() == 0)
        m_document.StartAPage();
    const ReportFont& font = m_document.Fonts().body;
    // The union takes the larger margin on each side, so the top is at least 40 and the clamp
    // below has a valid range.
    QMarginsF margins = QMarginsF(m_document.Options().margins) | LeastMargins;
    // A long address takes from the top margin before its type gets smaller.
    const qreal spare = std::floor(m_form.height - margins.bottom() - HeightOf(item, font));
    margins.setTop(std::clamp(spare, LeastMargins.top(), margins.top()));
    PrintMailingItem(m_document.Page(), LabelAt(m_position).marginsRemoved(margins), item, font);
    m_position = (m_position + 1) % (m_form.across * m_form.down);
}
