/*
 * Reads and writes a view's window placement and its search in the current settings section. The
 * placement is a few plain keys, while the search lives in a subsection whose name is stored under
 * the Search key. The functions that enter the subsection return to the parent, so the caller's
 * cursor ends where it was.
 */
#include "viewkit/ViewSettings.h"

#include "engine/query/KVViewQuery.h"
#include "engine/settings/OXInitFile.h"

namespace {

constexpr char XKey[] = "X";
constexpr char YKey[] = "Y";
constexpr char WidthKey[] = "Width";
constexpr char HeightKey[] = "Height";
constexpr char StyleKey[] = "Style";
constexpr char SearchKey[] = "Search";

constexpr qint64 MaximizedStyle = 0x01000000;
constexpr qint64 MinimizedStyle = 0x20000000;

constexpr int DeskMargin = 4;
constexpr int CascadeStep = 8;
constexpr QSize SmallestSize{50, 50};

template <typename Pair>
void ReadPair(const OXInitFile& settings, const char* firstKey, const char* secondKey, std::optional<Pair>& pair)
{
    // The pair is taken whole or not at all: with X stored but no Y, `pair` keeps its earlier
    // value.
    const std::optional<int> first = settings.ReadShort(firstKey);
    const std::optional<int> second = settings.ReadShort(secondKey);
    if (first && second)
        pair = Pair(*first, *second);
}

Qt::WindowState StateOfStyle(qint64 style)
{
    // Minimized is tested first and so wins where both bits are set.
    if (style & MinimizedStyle)
        return Qt::WindowMinimized;
    return style & MaximizedStyle ? Qt::WindowMaximized : Qt::WindowNoState;
}

qint64 StyleOfState(Qt::WindowState state)
{
    if (state == Qt::WindowMinimized)
        return MinimizedStyle;
    return state == Qt::WindowMaximized ? MaximizedStyle : 0;
}

} // namespace

void ViewPlacement::Load(const OXInitFile& settings)
{
    if (const std::optional<qint64> style = settings.ReadLong(StyleKey))
        state = StateOfStyle(*style);
    // Position and size are read for a normal window only; for the other states they stay as they
    // were.
    if (state != Qt::WindowNoState)
        return;
    ReadPair(settings, XKey, YKey, position);
    ReadPair(settings, WidthKey, HeightKey, size);
}

void ViewPlacement::Save(OXInitFile& settings) const
{
    // A partly known rectangle is not written, but the state always is.
    if (position && size) {
        settings.WriteShort(XKey, position->x());
        settings.WriteShort(YKey, position->y());
        settings.WriteShort(WidthKey, size->width());
        settings.WriteShort(HeightKey, size->height());
    }
    settings.WriteLong(StyleKey, StyleOfState(state));
}

QRect ViewPlacement::Geometry(QSize desk, int openViews) const
{
    // Each open view moves the corner by one step. With two open, the offset is 4 + 8 * 2 = 20,
    // and a desk of 800 by 600 leaves 776 by 576.
    const int offset = DeskMargin + CascadeStep * openViews;
    const QSize rest = desk.shrunkBy({offset, offset, DeskMargin, DeskMargin});
    // The lower limit applies to a stored size as well as to the computed one, so a crowded or
    // tiny desk still gives at least 50 by 50.
    return {position.value_or(QPoint(offset, offset)), size.value_or(rest).expandedTo(SmallestSize)};
}

bool LoadViewSearch(OXInitFile& settings, KVViewQuery& query)
{
    const std::optional<QString> name = settings.ReadString(SearchKey);
    if (!name || !settings.SelectSubsection(*name))
        return false;
    query.RestoreSearch(settings);
    settings.SelectParent();
    return true;
}

void SaveViewSearch(OXInitFile& settings, const KVViewQuery& query)
{
    // A search already in the section is left standing here; DiscardViewSearch is what removes
    // one.
    if (query.Search().IsEmpty())
        return;
    const QString name = OXInitFile::NewSubsectionName(SearchKey);
    settings.WriteString(SearchKey, name);
    settings.CreateSubsection(name);
    query.StoreSearch(settings);
    settings.SelectParent();
}

void DiscardViewSearch(OXInitFile& settings)
{
    // The key is the only link to the subsection, so the name is read first and the two go
    // together.
    if (const std::optional<QString> name = settings.ReadString(SearchKey)) {
        settings.DeleteSubsection(*name);
        settings.DeleteKey(SearchKey);
    }
}
