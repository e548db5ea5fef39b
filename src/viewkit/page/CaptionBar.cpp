/*
 * Paints a title into the gap between two groups of buttons. The buttons sit in a layout with a
 * stretching spacer between them, and paintEvent reads the spacer's place to find the room for the
 * text. The bar's colour decides both the ink and the set of icons, so a change of colour or
 * palette picks the icons again. Dragging only reports a position.
 */
#include "viewkit/page/CaptionBar.h"

#include "ui/Icons.h"
#include "ui/OXSmartButton.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ButtonSide = 20;
constexpr int ButtonIconSide = 14;
constexpr int Padding = 3;
constexpr int TitleIndent = 8;
constexpr int EdgeDarkness = 125;

} // namespace

CaptionBar::CaptionBar(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_row(new QHBoxLayout(this))
    , m_titleSpace(new QSpacerItem(0, 0, QSizePolicy::Expanding))
{
    // Leaves the one pixel border free that paintEvent draws around the bar.
    m_row->setContentsMargins(1, 1, 1, 1);
    m_row->setSpacing(0);
    m_row->addItem(m_titleSpace);
    // The fixed height makes layouts keep to the height from sizeHint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CaptionBar::SetTitle(const QString& title)
{
    m_title = title;
    update();
}

void CaptionBar::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CaptionBar::SetColour(const QColor& colour)
{
    m_colour = colour;
    ShowIcons();
    update();
}

QAbstractButton* CaptionBar::AddButton(const QString& iconName, const QString& tip, Qt::Edge side)
{
    auto* button = new OXSmartButton(iconName, tip, this);
    button->setObjectName(iconName.section(u'/', -1));
    button->setStatusTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize({ButtonIconSide, ButtonIconSide});
    button->setFixedSize(ButtonSide, ButtonSide);
    button->setAutoRaise(true);
    // A click on a button leaves the keyboard focus where it is, for example in an editor below
    // the bar.
    button->setFocusPolicy(Qt::NoFocus);
    // Without a cursor of its own the button would inherit the one that EnableDragging sets on the
    // bar.
    button->setCursor(Qt::ArrowCursor);
    // On either side a new button goes to the right of those added there before: just before the
    // spacer on the left, at the very end on the right.
    m_row->insertWidget(side == Qt::LeftEdge ? m_row->indexOf(m_titleSpace) : m_row->count(), button);
    m_buttons.push_back({button, iconName});
    ShowIcons();
    return button;
}

void CaptionBar::EnableDragging(Qt::CursorShape shape)
{
    m_draggable = true;
    setCursor(shape);
}

QSize CaptionBar::sizeHint() const
{
    // A font 15 high would give 21, so the buttons decide with 22; one 20 high gives 26.
    return {0, std::max(fontMetrics().height() + 2 * Padding, ButtonSide + 2)};
}

QColor CaptionBar::Colour() const
{
    return m_colour.isValid() ? m_colour : Theme::ShadedPaper();
}

void CaptionBar::ShowIcons()
{
    const bool onLight = !Theme::IsDark(Colour());
    for (const Button& button : m_buttons)
        button.button->setIcon(onLight ? IconOnLight(button.iconName) : Icon(button.iconName));
}

void CaptionBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowIcons();
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = Colour();
    painter.fillRect(rect(), colour.darker(EdgeDarkness));
    painter.fillRect(rect() - (QMargins() + 1), colour);

    // The same margin at both ends keeps a centred title in the middle, whichever side has buttons.
    const QRect free = m_titleSpace->geometry();
    // In a bar 300 wide with two buttons on the right, the gap runs from 1 to 258, so the margin
    // is 42. A centred title gets that at both ends, a left-aligned one starts at 9.
    const int margin = std::max({free.left(), width() - free.right(), TitleIndent});
    const int leftMargin = m_alignment == Qt::AlignHCenter ? margin : free.left() + TitleIndent;
    const QRect place = rect().adjusted(leftMargin, 0, -margin, 0);
    painter.setPen(Theme::InkOn(colour));
    painter.drawText(place, m_alignment | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_title, Qt::ElideRight, place.width()));
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    m_grip = event->pos();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    // If the bar was gripped at (30, 5) and the pointer is now at (430, 205), its corner belongs
    // at (400, 200). The grip stays the same throughout the drag.
    if (m_draggable && event->buttons().testFlag(Qt::LeftButton))
        emit Dragged(event->globalPosition().toPoint() - m_grip);
}
