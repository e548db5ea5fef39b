#include "print/reports/OXWhoCatReport.h"

#include "engine/OXDatabase.h"
#include "engine/whocat/KVWhoCatMgr.h"
#include "print/reports/OXListReport.h"

namespace {

// In characters.
constexpr int NameColumn = 30;
constexpr int MemberIndent = 5;
constexpr int MemberColumn = 20;

constexpr int HeaderLines = 4;
constexpr WhoCatPart SectionOrder[] = {WhoCatPart::PersonalGroups, WhoCatPart::PersonalNames, WhoCatPart::SharedGroups,
                                       WhoCatPart::SharedNames};

QString SectionTitle(WhoCatKind kind)
{
    return QString("%1 %2 %3")
        .arg(kind.IsPersonal() ? "Personal" : "Shared", kind.IsCategory() ? "Category" : "Assignee",
             kind.IsGroup() ? "Groups" : "Names");
}

bool IsBuiltInUser(const OXWhoCatItem& item)
{
    return item == OXWhoCatItem::OfUser(SupervisorUser) || item == OXWhoCatItem::OfUser(GuestUser);
}

} // namespace

OXWhoCatReport::OXWhoCatReport(const ReportParams& params, KVTaskFeedbackProtocol& feedback)
    : OXReport(params, feedback)
    , m_characterWidth(m_document.Fonts().bold.AverageWidth())
{
}

Result OXWhoCatReport::FormatItems()
{
    const WhoCatFamily family =
        m_params.style == PrintStyle::AssigneeList ? WhoCatFamily::Assignees : WhoCatFamily::Categories;
    m_flow.emplace([this] { return NewPage(); });
    for (const WhoCatPart part : SectionOrder)
        PrintSection({family, part});
    return Result::Ok;
}

QRectF OXWhoCatReport::NewPage()
{
    const ReportFont& font = m_document.Fonts().body;
    ReportPage& page = m_document.StartAPage();
    QRectF body = m_document.AreaWithin(m_params.margins);
    page.AddText(TakeBottom(body, font.Height()), QString::number(m_document.PageNumber()), font, Qt::AlignHCenter);
    return body;
}

int OXWhoCatReport::CellsPerLine() const
{
    return std::max(1, static_cast<int>((m_flow->Width() / m_characterWidth - MemberIndent) / MemberColumn));
}

void OXWhoCatReport::PrintSection(WhoCatKind kind)
{
    bool headerPending = true;
    for (const OXWhoCatItem& item : Database().WhoCat().Table(kind).Items()) {
        if (!Database().IsNetwork() && IsBuiltInUser(item))
            continue;
        const QStringList members = MemberNames(item);
        ItemRow(item, members, std::exchange(headerPending, false));
        MemberCells(kind, members);
        m_flow->Skip(m_document.Fonts().body.Height());
    }
}

QStringList OXWhoCatReport::MemberNames(const OXWhoCatItem& item) const
{
    const KVWhoCatMgr& tables = Database().WhoCat();
    std::vector<OXWhoCatItem> members = tables.ItemsOf(item.kind.family, tables.GetMembership(item));
    std::ranges::sort(members);
    QStringList names;
    for (const OXWhoCatItem& member : members)
        names << tables.GetName(member);
    return names;
}

void OXWhoCatReport::SectionHeader(WhoCatKind kind)
{
    const ReportFont& font = m_document.Fonts().bold;
    m_flow->Skip(font.Height());
    const QRectF frame = m_flow->Take(2 * (font.Height() + HeaderGap(font)));
    ReportPage& page = m_document.Page();
    QRectF second = frame.adjusted(0, HeaderGap(font), 0, -HeaderGap(font));
    QRectF first = TakeTop(second, font.Height());
    page.AddLine(frame.topLeft(), frame.topRight(), HeavyLine);
    page.AddText(TakeLeft(first, NameColumn * m_characterWidth), SectionTitle(kind), font);
    page.AddText(first, "Description", font);
    TakeLeft(second, MemberIndent * m_characterWidth);
    page.AddText(second, kind.IsGroup() ? "Names in Group" : "Member of Groups", font);
    page.AddLine(frame.bottomLeft(), frame.bottomRight(), ThinLine);
    m_flow->Skip(HeaderGap(font));
}

void OXWhoCatReport::ItemRow(const OXWhoCatItem& item, const QStringList& members, bool headerPending)
{
    const ReportFonts& fonts = m_document.Fonts();
    const qsizetype memberLines = (members.size() + CellsPerLine() - 1) / CellsPerLine();
    const qsizetype lines = 1 + memberLines + (headerPending ? HeaderLines : 0);
    if (m_flow->Reserve(static_cast<qreal>(lines) * fonts.bold.Height()) || headerPending)
        SectionHeader(item.kind);

    const KVWhoCatMgr& tables = Database().WhoCat();
    QRectF line = m_flow->Take(fonts.bold.Height());
    m_document.Page().AddText(TakeLeft(line, NameColumn * m_characterWidth), tables.GetName(item), fonts.bold);
    m_document.Page().AddText(line, tables.GetDescription(item), fonts.body);
}

void OXWhoCatReport::MemberCells(WhoCatKind kind, const QStringList& members)
{
    const ReportFont& font = m_document.Fonts().body;
    for (qsizetype first = 0; first < members.size(); first += CellsPerLine()) {
        if (m_flow->Reserve(font.Height()))
            SectionHeader(kind);
        QRectF line = m_flow->Take(font.Height());
        TakeLeft(line, MemberIndent * m_characterWidth);
        for (const QString& name : members.mid(first, CellsPerLine()))
            m_document.Page().AddText(TakeLeft(line, MemberColumn * m_characterWidth), name, font);
    }
}
