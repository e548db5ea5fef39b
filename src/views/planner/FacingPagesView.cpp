/*
 * Lays out a planner as two pages of captioned panes, of which one can fill the whole view.
 * Derived classes say where each pane lies, which day it shows and what its title is, and call
 * SetupPages once to build the captions and the window. Everything about a caption is found by
 * pane id in m_headings. The enlarged pane is the only layout state: EnlargePane changes it,
 * LayoutPanes turns it into rectangles and visible buttons, and the settings keep it.
 */
#include "views/planner/FacingPagesView.h"

#include "engine/query/OXEntryCollector.h"
#include "engine/settings/OXInitFile.h"
#include "viewkit/page/CaptionBar.h"
#include "viewkit/panes/OXViewPane.h"

#include <QAbstractButton>

namespace {

constexpr char ZoomModeKey[] = "ZoomMode";
constexpr int PaneGap = 2;

ViewDescription WithFacingPages(ViewDescription description)
{
    description.binding = BoundPage::Binding::Centre;
    description.linesPerEntry = 1;
    description.menu = {Command::ToggleCalendarPane};
    description.searchButtons = PlannerSearchItems();
    return description;
}

} // namespace

FacingPagesView::FacingPagesView(ViewDescription description)
    : PlannerView(WithFacingPages(std::move(description)))
{
}

void FacingPagesView::SetupPages(int paneCount, const PageTurn& turn)
{
    // The headings are indexed by pane id, so they are made in that order, and ahead of
    // SetupWindow so that a layout during it would find them.
    for (int paneId = 0; paneId < paneCount; ++paneId)
        m_headings.push_back(CreateHeading(paneId, turn));
    SetupWindow();
}

FacingPagesView::Heading FacingPagesView::CreateHeading(int paneId, const PageTurn& turn)
{
    const PanePlace place = PlaceOfPane(paneId);
    const bool left = place.side == Side::Left;
    const Qt::Edge inside = left ? Qt::RightEdge : Qt::LeftEdge;

    Heading heading{new CaptionBar({}, &Page())};
    heading.bar->SetColour(GetBackgroundColor());
    heading.bar->setFont(HeaderFont());
    heading.enlarge = heading.bar->AddButton("page/expand-pane", "Expand this pane to fill window", inside);
    heading.restore = heading.bar->AddButton("page/restore-pane", "Restore this pane to normal size", inside);
    connect(heading.enlarge, &QAbstractButton::clicked, this, [this, paneId] { EnlargePane(paneId); });
    connect(heading.restore, &QAbstractButton::clicked, this, [this] { EnlargePane(std::nullopt); });

    // Only a pane that starts at the top of its page gets an arrow. For the others `turn` stays
    // null, which LayoutPane checks.
    if (place.top == 0) {
        heading.turn = left ? heading.bar->AddButton("page/turn-back", turn.backTip, Qt::LeftEdge)
                            : heading.bar->AddButton("page/turn-forward", turn.forwardTip, Qt::RightEdge);
        // With 7 days to a turn, the left arrow goes 7 days back and the right one 7 days ahead.
        const int days = left ? -turn.days : turn.days;
        connect(heading.turn, &QAbstractButton::clicked, this, [this, days] { ShowDate(ViewDate().AddDays(days)); });
    }
    return heading;
}

void FacingPagesView::AddRunningColumns(OXViewPane& pane, const std::vector<OXPaneColumn>& fields)
{
    pane.SetHeaderShown(false);
    // The scroll bars stand at the outer edges, away from the binding.
    pane.SetScrollBarAtLeft(PlaceOfPane(pane.PaneId()).side == Side::Left);
    for (OXPaneColumn field : fields) {
        field.isInline = true;
        pane.AddPaneColumn(field);
    }
    if (ShowsWhoColumn())
        pane.AddPaneColumn({.key = FieldCode::Who, .isInline = true});
    pane.AddPaneColumn({.key = FieldCode::FirstLine});
}

void FacingPagesView::ClearSelectedTime()
{
    // The collectors get their dates before the base class goes on, so that whatever it does there
    // already meets the new days.
    for (OXViewPane* pane : Panes()) {
        pane->Collector().SetDate(DateOfPane(pane->PaneId()));
        CaptionOf(pane->PaneId()).SetTitle(TitleOfPane(pane->PaneId()));
    }
    PlannerView::ClearSelectedTime();
}

void FacingPagesView::UpdateIfDirty(bool force)
{
    for (OXViewPane* pane : Panes()) {
        pane->HoldAtStart();
        if (force) // Dates may be written differently now.
            CaptionOf(pane->PaneId()).SetTitle(TitleOfPane(pane->PaneId()));
    }
    UpdateCaption();
    PlannerView::UpdateIfDirty(force);
}

// Layout

void FacingPagesView::EnlargePane(std::optional<int> paneId)
{
    m_enlarged = paneId;
    if (paneId) {
        // The keyboard moves first: Qt would pass it on from a pane that is being hidden.
        Pane(*paneId).show();
        FocusPane(&Pane(*paneId));
    }

    using enum BoundPage::Binding;
    // A pane enlarged from the left page has the binding at its right, and one from the right page
    // at its left, as on the open pages.
    if (paneId)
        Page().SetBinding(PlaceOfPane(*paneId).side == Side::Left ? Right : Left);
    else
        Page().SetBinding(Centre);
    LayoutPanes();
}

void FacingPagesView::LayoutPanes()
{
    for (const OXViewPane* pane : Panes())
        LayoutPane(pane->PaneId());
}

QRect FacingPagesView::RectOfPane(int paneId) const
{
    // An enlarged pane takes the area of both pages, wherever it belongs.
    if (m_enlarged)
        return Page().PaneArea();
    const PanePlace place = PlaceOfPane(paneId);
    const QRect page = place.side == Side::Left ? Page().LeftPage() : Page().RightPage();
    const int top = qRound(page.height() * place.top);
    // The gap comes off the upper pane only. On a page 600 high, a pane from 0 to 0.5 covers 0 to
    // 298, and the next one starts at 300. A pane that reaches the foot of the page has no gap to
    // leave.
    const int bottom = place.bottom < 1 ? qRound(page.height() * place.bottom) - PaneGap : page.height();
    return {page.left(), page.top() + top, page.width(), bottom - top};
}

void FacingPagesView::LayoutPane(int paneId)
{
    const Heading& heading = m_headings[paneId];
    // With nothing enlarged, each pane is compared with its own id and so is shown.
    const bool shown = m_enlarged.value_or(paneId) == paneId;
    if (shown) {
        const QRect rect = RectOfPane(paneId);
        const int captionHeight = heading.bar->sizeHint().height();
        heading.bar->setGeometry(rect.left(), rect.top(), rect.width(), captionHeight);
        Pane(paneId).setGeometry(rect.adjusted(0, captionHeight, 0, 0));
    }

    // The buttons swap roles: while a pane is enlarged its caption offers only the way back, and
    // the pages cannot be turned from it.
    heading.enlarge->setVisible(!m_enlarged);
    heading.restore->setVisible(m_enlarged.has_value());
    if (heading.turn)
        heading.turn->setVisible(!m_enlarged);
    heading.bar->setVisible(shown);
    Pane(paneId).setVisible(shown);
}

// Settings

void FacingPagesView::LoadOwnSettings(OXInitFile& settings)
{
    PlannerView::LoadOwnSettings(settings);
    // Any number that is not a pane id means that nothing is enlarged. With four panes, 2 asks for
    // the third pane, while 4 or -1 shows them all. Without a stored number the layout stays as it
    // is.
    if (const std::optional<int> stored = settings.ReadShort(ZoomModeKey)) {
        const bool namesPane = *stored >= 0 && *stored < std::ssize(Panes());
        EnlargePane(namesPane ? std::optional(PaneToEnlarge(*stored)) : std::nullopt);
    }
}

void FacingPagesView::SaveOwnSettings(OXInitFile& settings) const
{
    PlannerView::SaveOwnSettings(settings);
    // The number of panes stands for none enlarged, as it is one more than the last id.
    settings.WriteShort(ZoomModeKey, m_enlarged.value_or(Panes().size()));
}
