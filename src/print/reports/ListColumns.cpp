/*
 * Chooses the columns of a list report and spreads them over a line. The constructor takes the
 * chosen fields in order and gives each its own column, except that the name and address fields
 * share one. Add accepts a column only while the width lasts, and adds up the used width from
 * which PlaceColumns later works out the gaps.
 */
#include "print/reports/ListColumns.h"

#include <algorithm>

namespace {

/// Added to each column, and kept free at the right edge.
constexpr int SpareCharacters = 2;
constexpr int AsWideAsHeader = 0;
constexpr int NameCharacters = 30;
constexpr int AddressCharacters = 40;

struct ColumnInfo {
    FieldKind field;
    const char* header;
    int characters = AsWideAsHeader;
};

// The name and address kinds must stay out of this table: the constructor looks here first, and a
// row for one would give it a column of its own as well as its place in the shared one.
constexpr ColumnInfo ColumnTable[] = {
    {FieldKind::Date, "Date", 21},
    {FieldKind::AlarmTime, "Alarm Time"},
    {FieldKind::AdvanceNotice, "Advance Notice"},
    {FieldKind::BeginTime, "Begin Time"},
    {FieldKind::EndTime, "End Time", 12},
    {FieldKind::DateFinished, "Date Finished"},
    {FieldKind::Priority, "Priority"},
    {FieldKind::ElapsedTime, "Elapsed Time"},
    {FieldKind::StartDate, "Start Date", 12},
    {FieldKind::StartTime, "Start Time"},
    {FieldKind::EmailAddress, "E-Mail Address", 40},
    {FieldKind::FromTo, "From/To", 20},
    {FieldKind::Phone, "Phone", 40},
    {FieldKind::Amount, "Amount", 10},
    {FieldKind::Status, "Status", 25},
    {FieldKind::Submitted, "Submitted", 11},
    {FieldKind::CallOrExpenseType, "Type", 15},
    {FieldKind::Assignee, "Assignee", 20},
    {FieldKind::Category, "Category", 20},
    {FieldKind::CustomField, "Custom Fields", 40},
};

bool IsNameOrAddress(FieldKind field)
{
    return field == FieldKind::NameCompany || field == FieldKind::WorkAddress || field == FieldKind::HomeAddress;
}

} // namespace

ListColumns::ListColumns(const std::vector<FieldKind>& chosen, qreal characterWidth, qreal usableWidth)
    : m_characterWidth(characterWidth)
    , m_usableWidth(usableWidth)
{
    std::vector<FieldKind> shared;
    std::ranges::copy_if(chosen, std::back_inserter(shared), IsNameOrAddress);
    for (const FieldKind field : chosen) {
        const auto* info = std::ranges::find(ColumnTable, field, &ColumnInfo::field);
        if (info != std::end(ColumnTable))
            Add(info->header, info->characters, {field});
        else if (IsNameOrAddress(field) && !shared.empty())
            AddNameAndAddress(std::exchange(shared, {}));
        else if (!IsNameOrAddress(field) && field != FieldKind::Text)
            m_allFit = false;
    }
}

void ListColumns::AddNameAndAddress(std::vector<FieldKind> fields)
{
    // Moves the name to the front and keeps the order of the addresses: home, name, work becomes
    // name, home, work. The front is read next, so the list must not be empty.
    std::ranges::stable_partition(fields, [](FieldKind field) { return field == FieldKind::NameCompany; });
    if (fields.front() != FieldKind::NameCompany)
        Add("Address", AddressCharacters, fields);
    else if (fields.size() > 1)
        Add("Name/Address", AddressCharacters, fields);
    else
        Add("Name", NameCharacters, fields);
}

void ListColumns::Add(const QString& header, int characters, std::vector<FieldKind> fields)
{
    const qsizetype count = characters == AsWideAsHeader ? header.size() : characters;
    const qreal width = m_characterWidth * static_cast<qreal>(count + SpareCharacters);
    // A column that does not fit is dropped, but a later, narrower one may still get in. With a
    // character width of 1 and 50 usable, Date takes 23, Phone would need 23 + 2 + 42 = 67 and is
    // dropped, and Priority fits with 23 + 2 + 10 = 35.
    if (m_usedWidth + SpareCharacters * m_characterWidth + width >= m_usableWidth) {
        m_allFit = false;
        return;
    }
    m_usedWidth += width;
    m_columns.push_back({header, width, std::move(fields)});
}

std::vector<QRectF> ListColumns::PlaceColumns(const QRectF& line) const
{
    // Converted before subtracting, so that no columns give -1 rather than a huge unsigned number.
    const qreal gaps = static_cast<qreal>(m_columns.size()) - 1;
    const qreal gap = gaps > 0 ? (line.width() - m_usedWidth) / gaps : 0;
    std::vector<QRectF> boxes;
    qreal x = line.left();
    for (const ListColumn& column : m_columns) {
        // A text may run on into the gap, up to a character before the next column.
        const bool isLast = &column == &m_columns.back();
        // Widths of 23 and 10 on a line of 50 leave a gap of 17: the first box is 39 wide, the
        // second starts at 40 and runs to the right edge.
        const qreal width = isLast ? line.right() - x : column.width + gap - m_characterWidth;
        boxes.emplace_back(x, line.top(), width, line.height());
        x += column.width + gap;
    }
    return boxes;
}
