#include "viewkit/panes/OXScrollBar.h"

#include "engine/format/Formatting.h"
#include "engine/query/OXEntryCollector.h"
#include "ui/Theme.h"
#include "viewkit/panes/OXViewPane.h"
#include "viewkit/panes/ScrollTip.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace {

constexpr int TipDistance = 8;

constexpr QMargins ThumbInset{3, 1, 3, 1};
constexpr qreal ArrowReach = 3.5;

void DrawArrow(QPainter& painter, const QRectF& button, Qt::Edge towards)
{
    const qreal rise = towards == Qt::TopEdge ? ArrowReach / 2 : -ArrowReach / 2;
    const QPolygonF arrow({{-ArrowReach, rise}, {0, -rise}, {ArrowReach, rise}});
    painter.drawPolygon(arrow.translated(button.center()));
}

/// What tells the user where in the list a row lies: its name or its date, whichever the list is sorted by.
QString KeyText(const OXKey& key, CollectorKind kind)
{
    if (!key.text.isEmpty()) {
        constexpr int MaxLength = 30;
        const auto end = std::ranges::find_if(key.text, [](QChar character) { return !character.isPrint(); });
        return QString(key.text.constData(), end - key.text.begin()).left(MaxLength).toUpper();
    }
    const bool dayIsGiven = kind == CollectorKind::ToDo || kind == CollectorKind::Upcoming;
    if (kind == CollectorKind::TasksByPriority)
        return FormatEntryField(static_cast<int>(key.number));
    return IsSortedByDate(kind) && !dayIsGiven ? FormatDate(key.date) : QString();
}

} // namespace

OXScrollBar::OXScrollBar(OXViewPane& pane)
    : QScrollBar(Qt::Vertical, &pane)
    , m_pane(pane)
{
    setObjectName("verticalScrollBar");
    setCursor(Qt::ArrowCursor);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setEnabled(false);
    connect(this, &QScrollBar::actionTriggered, this, &OXScrollBar::RunAction);
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        DestroyTip();
        if (!FollowsThumb())
            m_pane.ScrollToPosition(sliderPosition());
        SyncWithPane();
    });
}

OXScrollBar::~OXScrollBar()
{
    DestroyTip();
}

void OXScrollBar::SyncWithPane()
{
    // The thumb belongs to the user while it is held.
    if (isSliderDown())
        return;
    SetDateRange();
    setValue(PanePosition());
    m_scrollingAllowed = IsScrollingAllowed();
    if (!m_scrollingAllowed)
        setMaximum(minimum());
    EnableIfAllowed(m_enableWanted);
}

void OXScrollBar::EnableIfAllowed(bool enable)
{
    m_enableWanted = enable;
    setEnabled(enable && m_scrollingAllowed);
}

void OXScrollBar::SetDateRange()
{
    // A list that is still being counted takes the estimate of its rows for a range, and its count once complete.
    const OXEntryCollector& collector = m_pane.Collector();
    const int rows = collector.IsCounted() ? collector.Count() : collector.EstimatedCount();
    setRange(0, std::max(rows - 1, 0));
    setPageStep(m_pane.PageSize());
}

int OXScrollBar::PanePosition() const
{
    const std::optional<OXKey> top = m_pane.TopKey();
    return top ? KeyToPosition(*top) : minimum();
}

bool OXScrollBar::IsScrollingAllowed() const
{
    return m_pane.HasRowsAbove() || m_pane.HasRowsBelow();
}

int OXScrollBar::KeyToPosition(const OXKey& key) const
{
    const OXEntryCollector& collector = m_pane.Collector();
    if (!collector.IsCounted())
        return GuessedPosition();
    const int index = collector.IndexOfKey(key);
    return m_pane.IsDescending() ? collector.Count() - 1 - index : index;
}

std::optional<OXKey> OXScrollBar::PositionToKey(int position) const
{
    const OXEntryCollector& collector = m_pane.Collector();
    const bool descending = m_pane.IsDescending();
    // Until the list is counted its range is an estimate, and the trough's ends are the list's ends: the pane reads
    // its screen from there as its own Home and End do, showing what is told so far. Between them the thumb goes to
    // the row at its fraction of the list, as far as the list is counted, and beyond that near it, from a sample of
    // the list's rows: a count of a million rows would hold the window still.
    if (!collector.IsCounted() && (position <= minimum() || position >= maximum()))
        return position <= minimum() ? m_pane.FirstKey() : m_pane.LastKey();
    if (!collector.IsCounted()) {
        const double fraction = double(position - minimum()) / std::max(maximum() - minimum(), 1);
        const std::optional<OXKey> key = collector.KeyNear(descending ? 1 - fraction : fraction);
        return key ? *key : m_pane.FirstKey();
    }
    // A position beyond the count that the estimate gave is the last row.
    const int last = std::max(collector.Count() - 1, 0);
    return collector.KeyAtIndex(std::clamp(descending ? last - position : position, 0, last));
}

int OXScrollBar::GuessedPosition() const
{
    if (!m_pane.HasRowsAbove())
        return minimum();
    if (!m_pane.HasRowsBelow())
        return maximum();
    // The thumb's own place: while it moves, the value is still the one that it left.
    return std::clamp(sliderPosition(), minimum() + 1, std::max(maximum() - 1, minimum() + 1));
}

QString OXScrollBar::DateTipText(int position) const
{
    std::optional<OXKey> key = PositionToKey(position);
    // An end of the trough names the row there, as far as the screen's steps tell it.
    if (key && (*key == m_pane.FirstKey() || *key == m_pane.LastKey()))
        key = *key == m_pane.FirstKey() ? m_pane.FirstForward(*key) : m_pane.FirstBackward(*key);
    if (!key)
        return {};
    const OXEntryCollector& collector = m_pane.Collector();
    QStringList parts{collector.GroupName(*key), KeyText(*key, collector.Kind())};
    parts.removeAll(QString());
    return parts.join(" - ");
}

/// Flat, like the paper. The style's tall gradients cost more to draw than all the entries of a planner's page.
void OXScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::ShadedPaper());
    if (!isEnabled())
        return;

    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto rectOf = [&](QStyle::SubControl part) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::FaintInk());
    DrawArrow(painter, rectOf(QStyle::SC_ScrollBarSubLine), Qt::TopEdge);
    DrawArrow(painter, rectOf(QStyle::SC_ScrollBarAddLine), Qt::BottomEdge);

    const QRectF thumb = rectOf(QStyle::SC_ScrollBarSlider) - ThumbInset;
    painter.setBrush(isSliderDown() || underMouse() ? Theme::FaintInk() : Theme::Border());
    painter.drawRoundedRect(thumb, thumb.width() / 2, thumb.width() / 2);
}

void OXScrollBar::wheelEvent(QWheelEvent* event)
{
    // The pane turns the wheel into rows; a position may stand for many of them.
    event->ignore();
}

void OXScrollBar::RunAction(int action)
{
    if (const std::optional<ScrollStep> step = ScrollStepOf(action)) {
        m_pane.Scroll(*step);
        setSliderPosition(PanePosition());
    } else if (action == SliderMove) {
        TrackThumb(sliderPosition());
    }
}

void OXScrollBar::TrackThumb(int position)
{
    if (FollowsThumb() || !isSliderDown())
        m_pane.ScrollToPosition(position);

    const QString text = m_tipEnabled && isSliderDown() ? DateTipText(position) : QString();
    if (text.isEmpty()) {
        DestroyTip();
        return;
    }
    if (!m_tip)
        m_tip = new ScrollTip(&m_pane);
    m_tip->ShowText(text);
    PlaceTip();
}

void OXScrollBar::PlaceTip()
{
    const QRect bar = geometry();
    const int left = m_pane.IsScrollBarAtLeft() ? bar.right() + TipDistance : bar.left() - TipDistance - m_tip->width();
    m_tip->move(left, bar.center().y() - m_tip->height() / 2);
}

void OXScrollBar::DestroyTip()
{
    delete m_tip;
}
