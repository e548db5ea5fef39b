/*
 * Holds the captions, selection and hovered tab of a strip, and turns mouse and keys into choices.
 * Derived classes supply TabRect and the painting; this code finds tabs and orders the drawing
 * through them. User input goes through Choose, which selects and then signals, whereas SelectTab
 * alone stays silent.
 */
#include "controls/tabs/TabStrip.h"

#include "ui/Theme.h"

#include <QKeyEvent>
#include <QPainter>

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, moves would arrive only while a button is down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

void TabStrip::SetCaptions(const QStringList& captions)
{
    m_captions = captions;
    m_selection = 0;
    updateGeometry();
    update();
}

void TabStrip::SelectTab(int index)
{
    if (index < 0 || index >= Count() || index == m_selection)
        return;
    m_selection = index;
    // Selecting may rearrange the tabs, so the hovered index may no longer be the one under the
    // mouse; the next move finds it again.
    m_hovered = NoTab;
    update();
}

// Rejects NoTab, which a click beside the tabs yields. The selection is stored first, so receivers
// of the signal already read the new one.
void TabStrip::Choose(int index, ChosenBy chosenBy)
{
    if (index < 0 || index >= Count())
        return;
    SelectTab(index);
    emit TabChosen(index, chosenBy);
}

int TabStrip::TabAt(QPoint point) const
{
    for (int index = 0; index < Count(); ++index) {
        if (TabRect(index).contains(point))
            return index;
    }
    return NoTab;
}

// Wraps round: of five tabs, backwards from 0 leads to 4. There must be at least one tab, which
// keyPressEvent sees to.
int TabStrip::Neighbour(int key) const
{
    const bool backwards = key == Qt::Key_Left || key == Qt::Key_Up;
    return (m_selection + (backwards ? Count() - 1 : 1)) % Count();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    if (Count() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Thin lines are crisp when they run through the middle of a pixel.
    painter.translate(0.5, 0.5);

    std::vector<int> backToFront;
    for (int index = Count() - 1; index >= 0; --index) {
        if (index != m_selection)
            backToFront.push_back(index);
    }
    // Higher rows are painted first. The sort must be stable to keep the descending indexes within
    // a row, where each tab then overlaps the next one.
    std::ranges::stable_sort(backToFront, {}, [this](int index) { return TabRect(index).top(); });
    for (const int index : backToFront)
        PaintTab(painter, index);
    PaintPageEdge(painter);
    PaintTab(painter, m_selection);
}

void TabStrip::DrawCaption(QPainter& painter, int index, const QRect& area, const QColor& ink) const
{
    const bool selected = index == m_selection;
    QFont captionFont = painter.font();
    captionFont.setBold(selected);
    captionFont.setUnderline(selected && hasFocus());

    painter.save();
    // Takes back the half pixel meant for lines, so that text sits on whole pixels; restore brings
    // it back for the next tab.
    painter.translate(-0.5, -0.5);
    painter.setFont(captionFont);
    painter.setPen(isEnabled() ? ink : Theme::FaintInk());
    // The metrics are read after setFont, since bold text is wider and has to be shortened sooner.
    const QString caption =
        painter.fontMetrics().elidedText(m_captions[index], Qt::ElideRight, area.width(), Qt::TextShowMnemonic);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip | Qt::TextShowMnemonic, caption);
    painter.restore();
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int key = Count() > 0 ? event->key() : Qt::Key_unknown;
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
        Choose(Neighbour(key), ChosenBy::Keyboard);
    else if (key == Qt::Key_Home || key == Qt::Key_End)
        Choose(key == Qt::Key_Home ? 0 : Count() - 1, ChosenBy::Keyboard);
    else
        QWidget::keyPressEvent(event);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    // The first click of a double click may have moved another row under the mouse.
    if (event->button() == Qt::LeftButton && event->type() != QEvent::MouseButtonDblClick)
        Choose(TabAt(event->pos()), ChosenBy::Mouse);
}

void TabStrip::mouseMoveEvent(QMouseEvent* event)
{
    SetHovered(TabAt(event->pos()));
}

void TabStrip::leaveEvent(QEvent*)
{
    SetHovered(NoTab);
}

void TabStrip::SetHovered(int index)
{
    if (std::exchange(m_hovered, index) != index)
        update();
}
