/*
 * Keeps the columns of a view as one ordered list in which a hidden column holds its place and
 * width, so that it comes back where it was. The constructor fills the list with the defaults of
 * the view type; Load can then overwrite them with stored settings, and Save writes the same text
 * form. Later changes set flags and widths or reorder the list, but its length stays as the
 * constructor made it. The widths belong to m_scale, and Rescale changes both together.
 */
#include "viewkit/columns/KVColumnSet.h"

#include "engine/settings/OXInitFile.h"

namespace {

using enum FieldCode;
using Column = KVColumnSet::Column;

constexpr auto SettingsKey = "ColumnInfo";
constexpr int DefaultScale = 8;
constexpr int MaxScale = 1000;
// A stored width times the largest stored scale is 32,767,000, so the product in Rescale fits an
// int.
constexpr int MaxStoredWidth = 32767;
constexpr int CustomFieldWidth = 144;
constexpr int NumbersPerColumn = 3;
// The flags are bits in the stored text, so settings already saved would be misread if these
// values changed.
constexpr int ShownFlag = 1;
constexpr int FixedFlag = 4;

constexpr Column Shown(FieldCode code, int width)
{
    return {.code = code, .width = width, .shown = true};
}

constexpr Column Hidden(FieldCode code, int width)
{
    return {.code = code, .width = width};
}

constexpr Column PriorityBar{.code = Priority, .width = 24, .shown = true, .fixed = true};

// The order is that on the screen, from left to right. The widths suit DefaultScale: 160 is room
// for 20 average characters of 8 pixels.
std::vector<Column> OwnColumns(ViewType type)
{
    switch (type) {
    case ViewType::TaskList:
        return {PriorityBar,         Shown(Who, 160),          Shown(Date, 152),        Shown(DateFinished, 152),
                Hidden(Start, 176),  Hidden(ElapsedTime, 136), Hidden(ModifiedOn, 120), Hidden(OnList, 80),
                Shown(Category, 280)};
    case ViewType::Notebook:
        return {Shown(Who, 160), Shown(Date, 160), Hidden(ModifiedOn, 120), Hidden(OnList, 80), Shown(Category, 280)};
    case ViewType::AddressList:
        return {Shown(NameAndAddress, 320), Shown(Phone, 200),    Shown(Date, 200),         Hidden(ModifiedOn, 120),
                Hidden(OnList, 120),        Shown(Category, 160), Hidden(EmailAddress, 240)};
    case ViewType::Messages:
        return {Shown(MailTo, 100),  Shown(Owner, 100),       Hidden(ModifiedOn, 120),
                Hidden(OnList, 80),  Shown(DateCreated, 120), Shown(FieldCode::EntryType, 120),
                Shown(Category, 280)};
    case ViewType::GlobalList:
        return {PriorityBar, Shown(FieldCode::EntryType, 120), Shown(Who, 160), Shown(ModifiedOn, 120),
                Shown(Category, 280)};
    case ViewType::Timeline:
        return {PriorityBar,
                Shown(Who, 160),
                Shown(Date, 120),
                Shown(BeginTime, 80),
                Shown(FieldCode::EntryType, 120),
                Shown(Category, 280)};
    case ViewType::PhoneLog:
        return {Shown(Who, 160),
                Shown(Date, 120),
                Shown(BeginTime, 80),
                Shown(Duration, 80),
                Shown(CallOrExpenseType, 80),
                Shown(Status, 160),
                Shown(Category, 280)};
    case ViewType::ExpenseBoard:
        return {Shown(CallOrExpenseType, 160), Shown(Date, 120), Shown(Amount, 80), Shown(Who, 160),
                Shown(Category, 280)};
    default:
        return {};
    }
}

} // namespace

KVColumnSet::KVColumnSet(ViewType type)
    : m_scale(DefaultScale)
{
    LoadDefaults(type);
}

void KVColumnSet::LoadDefaults(ViewType type)
{
    m_columns = OwnColumns(type);
    if (m_columns.empty())
        return;
    // Codes 65 to 76 add twelve hidden columns behind the view's own. A view type without columns
    // has returned before this, so its set stays empty.
    for (int index = 0; CustomFieldCode(index) <= Custom12; ++index)
        m_columns.push_back(Hidden(CustomFieldCode(index), CustomFieldWidth));
}

KVColumnSet::Iterator KVColumnSet::Find(FieldCode code)
{
    return std::ranges::find(m_columns, code, &Column::code);
}

bool KVColumnSet::ShowColumn(FieldCode code)
{
    const auto column = Find(code);
    if (column == m_columns.end())
        return false;
    // Older settings may list the links column, which the status icons have replaced.
    column->shown = code != Links;
    return true;
}

bool KVColumnSet::HideColumn(FieldCode code)
{
    const auto column = Find(code);
    if (column == m_columns.end())
        return false;
    column->shown = false;
    return true;
}

bool KVColumnSet::SetWidth(FieldCode code, int width)
{
    const auto column = Find(code);
    if (column == m_columns.end())
        return false;
    column->width = width;
    return true;
}

bool KVColumnSet::MoveColumn(FieldCode code, FieldCode target, Side side)
{
    const auto moved = Find(code);
    auto place = Find(target);
    if (moved == m_columns.end() || place == m_columns.end() || moved == place)
        return false;

    // A fixed target is passed over, so a column moved before the priority bar lands right behind
    // it.
    place = std::find_if_not(place, m_columns.end(), std::mem_fn(&Column::fixed));
    if (side == Side::After && place != m_columns.end())
        ++place;
    // In front of itself or in front of its right neighbour, the column would stay where it is.
    if (place == moved || place == moved + 1)
        return false;

    // Rotating shifts the columns in between by one and keeps their order. From A B C D, moving A
    // after C gives B C A D, and moving D before B gives A D B C.
    if (place > moved)
        std::rotate(moved, moved + 1, place);
    else
        std::rotate(place, moved, moved + 1);
    return true;
}

bool KVColumnSet::AppendColumn(FieldCode code)
{
    // This has to come first, as it also turns away an empty set, on which back() must not be
    // called.
    if (!ShowColumn(code))
        return false;
    // The result is ignored, because false only means here that no move was needed.
    MoveColumn(code, m_columns.back().code, Side::After);
    return true;
}

void KVColumnSet::Rescale(int scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    // Multiplying first keeps the precision, but the division still drops the fraction: from scale
    // 8 to 10 a width of 160 becomes 200, while 100 becomes 87 at scale 7 and 99 when back at 8.
    for (Column& column : m_columns)
        column.width = std::max(column.width * scale / m_scale, MinWidth);
    m_scale = scale;
}

// The scale comes first, then flags, width and code of each column in order. The default task list
// begins with "8,5,24,8,1,160,61": the priority bar, shown and fixed, and then Who.
QString KVColumnSet::Format() const
{
    QString text = QString::number(m_scale);
    for (const Column& column : m_columns) {
        const int flags = (column.shown ? ShownFlag : 0) | (column.fixed ? FixedFlag : 0);
        text += QString(",%1,%2,%3").arg(flags).arg(column.width).arg(static_cast<int>(column.code));
    }
    return text;
}

void KVColumnSet::Parse(const QString& text)
{
    const QStringList numbers = text.split(',');
    // Splitting gives at least one part, even for an empty text. A part that is no number reads as
    // 0, which is refused below.
    const int scale = numbers.first().toInt();
    if (scale <= 0 || scale > MaxScale)
        return;

    // Columns beyond the end of the text must keep their size under the new scale.
    Rescale(scale);
    qsizetype next = 1;
    for (Column& column : m_columns) {
        // An incomplete group at the end is left out, and the columns from there on keep their
        // values.
        if (next + NumbersPerColumn > numbers.size())
            break;
        const int flags = numbers[next++].toInt();
        column.shown = (flags & ShownFlag) != 0;
        column.fixed = (flags & FixedFlag) != 0;
        // The stored width is already in the new scale, so it is taken without conversion. One
        // that is no number reads as 0 and is raised to MinWidth.
        column.width = std::clamp(numbers[next++].toInt(), MinWidth, MaxStoredWidth);
        column.code = static_cast<FieldCode>(numbers[next++].toInt());
    }
}

Result KVColumnSet::Load(const OXInitFile& settings)
{
    const std::optional<QString> text = settings.ReadString(SettingsKey);
    // Without stored settings the set keeps the columns it has, which after construction are the
    // defaults.
    if (!text)
        return Result::NotFound;
    Parse(*text);
    return Result::Ok;
}

void KVColumnSet::Save(OXInitFile& settings) const
{
    settings.WriteString(SettingsKey, Format());
}
