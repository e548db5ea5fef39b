/*
 * Draws the captions of a pane's columns and turns mouse gestures on them into changes of the
 * host's column set. ShowColumns stores the captions in content coordinates, which ignore
 * scrolling: painting subtracts the scroll offset, and mouse positions have it added. A press
 * copies the caption under the mouse into m_drag, moves only show the guide, and the release alone
 * changes the column set. Where it has changed, the host first lays out its panes anew and then
 * this pane refreshes.
 */
#include "viewkit/panes/PaneHeader.h"

#include "ui/Icons.h"
#include "ui/Theme.h"
#include "viewkit/columns/KVColumnSet.h"
#include "viewkit/panes/KVColumnMenuButton.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/PaneHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

namespace {

constexpr int VerticalPad = 4;
/// How far left and right of a column's end the mouse takes hold of its divider.
constexpr int DividerReachLeft = 3;
constexpr int DividerReachRight = 4;
constexpr int RemoveFrames = 3;

} // namespace

PaneHeader::PaneHeader(OXViewPane& pane)
    : QWidget(&pane)
    , m_pane(pane)
    , m_button(new KVColumnMenuButton(pane.Host(), this))
    , m_guide(new QRubberBand(QRubberBand::Rectangle, &pane))
{
    setObjectName("header");
    // Moves must arrive with no button held too, or the cursor would not change over a divider.
    setMouseTracking(true);
    m_guide->hide();
    // Shown once the columns are, and only where the user may change them.
    m_button->hide();
    m_button->setIconSize({SmallIconSize, SmallIconSize});
    connect(m_button, &KVColumnMenuButton::ColumnAdded, this, &PaneHeader::ApplyColumnSet);
    // Captions are painted shifted by the scroll value, so each change of it needs a repaint.
    connect(&pane.HorizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize PaneHeader::sizeHint() const
{
    return {0, QFontMetrics(m_pane.Host().HeaderFont()).height() + 2 * VerticalPad};
}

void PaneHeader::ShowColumns(const std::vector<OXFieldLoc>& boxes)
{
    m_captions.clear();
    for (const OXFieldLoc& box : boxes) {
        const QString text = m_pane.Host().GetSortCaption(box.key);
        if (!text.isEmpty() && box.key != FieldCode::Text && box.key != FieldCode::Links)
            m_captions.push_back({box.key, text, box.rect.left(), box.rect.width()});
    }
    // One pixel less than the header's height, which leaves the border along the bottom uncovered.
    m_button->setFixedSize(height(), std::max(height() - 1, 0));
    m_button->move(width() - m_button->width(), 0);
    m_button->setVisible(m_pane.Host().ColumnSet() != nullptr);
    update();
}

QRect PaneHeader::CaptionRect(FieldCode code) const
{
    const auto caption = std::ranges::find(m_captions, code, &Caption::code);
    return caption == m_captions.end() ? QRect() : QRect(caption->left - ScrollOffset(), 0, caption->width, height());
}

int PaneHeader::ScrollOffset() const
{
    return m_pane.HorizontalScrollBar().value();
}

// The gap after a column counts as part of it, so a point between two columns still finds the left
// one.
const PaneHeader::Caption* PaneHeader::CaptionAt(int x) const
{
    const auto caption = std::ranges::find_if(
        m_captions, [x](const Caption& each) { return x >= each.left && x < each.left + each.width + ColumnGap; });
    return caption == m_captions.end() ? nullptr : &*caption;
}

// Both ends of the reach count: a column with left 10 and width 50 ends at 60, and its divider is
// taken from 57 to 64.
const PaneHeader::Caption* PaneHeader::DividerAt(int x) const
{
    const auto caption = std::ranges::find_if(m_captions, [x](const Caption& each) {
        const int fromEnd = x - (each.left + each.width);
        return fromEnd >= -DividerReachLeft && fromEnd <= DividerReachRight;
    });
    return caption == m_captions.end() ? nullptr : &*caption;
}

void PaneHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = m_pane.Host().GetBackgroundColor();
    painter.fillRect(rect(), face);
    painter.fillRect(0, height() - 1, width(), 1, Theme::Border());

    painter.setClipRect(0, 0, m_button->isHidden() ? width() : m_button->x(), height());
    painter.setFont(m_pane.Host().HeaderFont());
    painter.setPen(Theme::InkOn(face, Theme::Outline()));
    for (const Caption& caption : m_captions) {
        const QRect box = CaptionRect(caption.code);
        const QString text = painter.fontMetrics().elidedText(caption.text, Qt::ElideRight, box.width() - ColumnGap);
        painter.drawText(box, Qt::AlignVCenter | Qt::TextSingleLine, text);
        // QRect::right() is already one less than left plus width, so a box from 10 with width 50
        // gets its line at 58.
        painter.fillRect(box.right() - 1, VerticalPad, 1, height() - 2 * VerticalPad - 1, Theme::Border());
    }
}

void PaneHeader::mousePressEvent(QMouseEvent* event)
{
    m_drag.reset();
    m_guide->hide();
    if (event->button() != Qt::LeftButton || !m_pane.Host().ColumnSet())
        return;

    const int x = ContentX(event->pos());
    // The divider is tried first, since its reach overlaps the captions on both sides, and
    // CaptionAt would claim those points. The drag keeps a copy, which stays valid when
    // ShowColumns refills m_captions.
    if (const Caption* divider = DividerAt(x))
        m_drag = {.caption = *divider, .resizes = true, .pressX = x};
    else if (const Caption* caption = CaptionAt(x))
        m_drag = {.caption = *caption, .resizes = false, .pressX = x};
    if (m_drag)
        ShowDrag(event->pos());
}

void PaneHeader::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag) {
        ScrollTowards(event->pos());
        ShowDrag(event->pos());
    } else {
        const bool overDivider = m_pane.Host().ColumnSet() && DividerAt(ContentX(event->pos()));
        setCursor(overDivider ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
}

void PaneHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drag)
        return;
    // FinishDrag reads m_drag, so the drag is cleared only afterwards, and before the panes are
    // laid out again.
    const bool changed = FinishDrag(event->pos());
    m_drag.reset();
    m_guide->hide();
    setCursor(Qt::ArrowCursor);
    if (changed)
        ApplyColumnSet();
}

// The base class would handle this as another press and so begin a drag.
void PaneHeader::mouseDoubleClickEvent(QMouseEvent*)
{
    QApplication::beep();
}

// Measured in content coordinates, so scrolling during the drag counts as well: a width of 80,
// pressed at 200 and now at 230, gives 110 before the limits apply.
int PaneHeader::DraggedWidth(QPoint point) const
{
    const int width = m_drag->caption.width + ContentX(point) - m_drag->pressX;
    return std::clamp(width, KVColumnSet::MinWidth, KVColumnSet::MaxWidth);
}

int PaneHeader::DraggedLeft(QPoint point) const
{
    return m_drag->caption.left + ContentX(point) - m_drag->pressX;
}

// Only leaving the pane above or below counts, as going past its sides scrolls instead. The header
// shares the pane's top, so y compares directly with the pane's height.
bool PaneHeader::IsDraggedOff(QPoint point) const
{
    return point.y() < 0 || point.y() >= m_pane.height();
}

void PaneHeader::ShowDrag(QPoint point)
{
    const Caption& caption = m_drag->caption;
    if (m_drag->resizes) {
        m_guide->setGeometry(caption.left - ScrollOffset(), 0, DraggedWidth(point), m_pane.height());
        setCursor(Qt::SplitHCursor);
    } else {
        m_guide->setGeometry(DraggedLeft(point) - ScrollOffset(), 0, caption.width, m_pane.height());
        // Runs 1, 2, 3, 1 and so on, one step for each call.
        m_removeFrame = m_removeFrame % RemoveFrames + 1;
        setCursor(Cursor(IsDraggedOff(point) ? QString("remove-%1").arg(m_removeFrame) : QString("move-item")));
    }
    m_guide->raise();
    m_guide->show();
}

// Scrolls one step per mouse move, and runs before ShowDrag so that the guide is placed by the new
// offset.
void PaneHeader::ScrollTowards(QPoint point)
{
    if (point.x() >= width())
        m_pane.HorizontalScrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (point.x() < 0)
        m_pane.HorizontalScrollBar().triggerAction(QAbstractSlider::SliderSingleStepSub);
}

/// Returns whether the column set has changed.
bool PaneHeader::FinishDrag(QPoint point)
{
    KVColumnSet& columns = *m_pane.Host().ColumnSet();
    const Caption& dragged = m_drag->caption;
    if (m_drag->resizes)
        return columns.SetWidth(dragged.code, DraggedWidth(point));
    if (IsDraggedOff(point))
        return columns.HideColumn(dragged.code);

    // The middle of the moved caption decides, not the mouse. With width 60 and left now 200 the
    // middle is 230; over a column from 210 with width 80, whose middle is 250, it lands before
    // that column. Past the last column and its gap nothing changes.
    const int center = DraggedLeft(point) + dragged.width / 2;
    const Caption* target = CaptionAt(center);
    if (!target)
        return false;
    const bool after = center >= target->left + target->width / 2;
    return columns.MoveColumn(dragged.code, target->code, after ? KVColumnSet::Side::After : KVColumnSet::Side::Before);
}

void PaneHeader::ApplyColumnSet()
{
    m_pane.Host().PositionPanes();
    m_pane.RefreshWindow();
}
