/*
 * Keeps an address layout as lines of fields, draws it, and changes it by dragging. Painting and
 * hit testing share FieldRect and LineTop, so what is seen is what the pointer finds. A move runs
 * as BeginDrag, Drop, EndDrag: Drop inserts a second copy, and EndDrag removes the first. Between
 * these calls m_dragged must keep pointing at the old copy.
 */
#include "entry/addressformat/KVDragNDropLabelLayout.h"

#include "ui/Icons.h"
#include "ui/MessageBoxes.h"
#include "ui/Theme.h"

#include <QPainter>

namespace {

constexpr int Margin = 14;
constexpr int CornerRadius = 14;
constexpr int FieldGap = 4;
constexpr int FieldPadding = 2;
constexpr int FieldRadius = 3;
/// Wide enough to drop a field into.
constexpr int LineGap = 8;
constexpr int WidthInCharacters = 56;

// Used for measuring as well as painting; a change made in just one of them would shift the
// rectangles against the text.
QString FieldText(AddressField field)
{
    return '<' + AddressFieldLabel(field) + '>';
}

} // namespace

QString AddressFieldLabel(AddressField field)
{
    if (field == AddressField::JobTitle || field == AddressField::Company)
        return AddressFieldName(field) + "*";
    return field == AddressField::Street ? AddressFieldName(field) + "**" : AddressFieldName(field);
}

KVDragNDropLabelLayout::KVDragNDropLabelLayout(Lines lines)
    : m_lines(std::move(lines))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

// Room for the greatest number of lines. LineTop of the line after the last includes one gap too
// many, which is taken off before the lower margin is added.
QSize KVDragNDropLabelLayout::sizeHint() const
{
    return {WidthInCharacters * fontMetrics().averageCharWidth() + 2 * Margin,
            LineTop(KVAddressLayout::MaxLines) - LineGap + Margin};
}

int KVDragNDropLabelLayout::LineHeight() const
{
    return fontMetrics().height() + 2 * FieldPadding;
}

// With a font height of 16, a line is 20 high, so lines start at 14, 42 and 70, with gaps of 8
// between them.
int KVDragNDropLabelLayout::LineTop(int line) const
{
    return Margin + line * (LineHeight() + LineGap);
}

// `place` must be that of an existing field. With text widths of 50 and 60, the second field
// starts at 14 + 54 + 4 = 72 and is 64 wide.
QRect KVDragNDropLabelLayout::FieldRect(int line, int place) const
{
    const auto widthAt = [&](int index) {
        return fontMetrics().horizontalAdvance(FieldText(m_lines[line][index])) + 2 * FieldPadding;
    };
    int left = Margin;
    for (int before = 0; before < place; ++before)
        left += widthAt(before) + FieldGap;
    return {left, LineTop(line), widthAt(place), LineHeight()};
}

KVDragNDropLabelLayout::Place KVDragNDropLabelLayout::PlaceAt(QPoint screenPoint) const
{
    const QPoint point = mapFromGlobal(screenPoint);
    int line = 0;
    while (line < std::ssize(m_lines) && point.y() >= LineTop(line) + LineHeight())
        ++line;
    if (line == std::ssize(m_lines) || point.y() < LineTop(line))
        return {.line = line, .newLine = true};

    // Stops at the first field that does not end left of the pointer; a drop goes before that
    // field. Past the last field, `place` is the line's size, which appends.
    int place = 0;
    while (place < std::ssize(m_lines[line]) && point.x() > FieldRect(line, place).right())
        ++place;
    return {line, place};
}

bool KVDragNDropLabelLayout::HasRoomAt(Place place) const
{
    return place.newLine ? m_lines.size() < KVAddressLayout::MaxLines
                         : m_lines[place.line].size() < KVAddressLayout::MaxFieldsPerLine;
}

std::unique_ptr<KVDialogDragNDropData> KVDragNDropLabelLayout::BeginDrag(QPoint screenPoint)
{
    const Place at = PlaceAt(screenPoint);
    if (at.newLine || at.place == std::ssize(m_lines[at.line]))
        return nullptr;
    // PlaceAt also gives a field for the gap or margin to its left, which is right for a drop but
    // must not start a drag.
    if (!FieldRect(at.line, at.place).contains(mapFromGlobal(screenPoint)))
        return nullptr;

    m_dragged = at;
    update();
    auto data = std::make_unique<KVDialogDragNDropData>();
    data->itemId = static_cast<int>(m_lines[at.line][at.place]);
    data->removable = true;
    return data;
}

std::optional<QCursor> KVDragNDropLabelLayout::CanAccept(const KVDialogDragNDropData& data, QPoint screenPoint)
{
    // This field is refused anywhere in the layout.
    if (static_cast<AddressField>(data.itemId) == AddressField::FollowUpDate)
        return std::nullopt;
    return Cursor(PlaceAt(screenPoint).newLine ? "field-new-line" : "field-insert");
}

// A full layout or line is refused before anything is changed. For a new line, `at.place` is 0,
// the start of the empty line made here.
Result KVDragNDropLabelLayout::Drop(const KVDialogDragNDropData& data, QPoint screenPoint)
{
    const Place at = PlaceAt(screenPoint);
    if (!HasRoomAt(at)) {
        ErrorBeep();
        return Result::TableFull;
    }
    if (at.newLine)
        m_lines.emplace(m_lines.begin() + at.line);
    // Taken after the new line is inserted, as that insertion would invalidate an earlier
    // reference.
    KVAddressLayout::Line& line = m_lines[at.line];
    line.insert(line.begin() + at.place, static_cast<AddressField>(data.itemId));

    // A field that is being moved stays in its old place until EndDrag, and the insertion may have shifted that.
    if (m_dragged && at.newLine && m_dragged->line >= at.line)
        ++m_dragged->line;
    else if (m_dragged && m_dragged->line == at.line && m_dragged->place >= at.place)
        ++m_dragged->place;
    update();
    return Result::Ok;
}

// Needs a drag begun by BeginDrag, as m_dragged is dereferenced. Dropping outside any target
// removes the field as well. Moving B to the front of A B gives B A B with m_dragged shifted from
// 1 to 2, and erasing place 2 leaves B A.
void KVDragNDropLabelLayout::EndDrag(const KVDialogDragNDropData&, DragOutcome outcome)
{
    const Place from = *std::exchange(m_dragged, std::nullopt);
    if (outcome == DragOutcome::Dropped || outcome == DragOutcome::NoTarget) {
        KVAddressLayout::Line& line = m_lines[from.line];
        line.erase(line.begin() + from.place);
        // A line that loses its last field goes too, so a drag leaves no empty line behind.
        if (line.empty())
            m_lines.erase(m_lines.begin() + from.line);
    }
    update();
}

void KVDragNDropLabelLayout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Theme::Border());
    painter.setBrush(Theme::Paper());
    // The half pixel puts the one pixel wide outline on pixel centres and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);

    // Long lines are cut off shortly before the right edge rather than painted over the border.
    painter.setClipRect(rect().adjusted(0, 0, -FieldGap, 0));
    for (int line = 0; line < std::ssize(m_lines); ++line) {
        for (int place = 0; place < std::ssize(m_lines[line]); ++place) {
            const bool dragged = m_dragged && m_dragged->line == line && m_dragged->place == place;
            painter.setPen(Qt::NoPen);
            const QColor field = dragged ? Theme::Amber : Theme::PaleBlue();
            painter.setBrush(field);
            painter.drawRoundedRect(FieldRect(line, place), FieldRadius, FieldRadius);
            painter.setPen(Theme::InkOn(field));
            painter.drawText(FieldRect(line, place), Qt::AlignCenter, FieldText(m_lines[line][place]));
        }
    }
}
