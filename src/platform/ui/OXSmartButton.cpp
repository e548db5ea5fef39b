/*
 * Draws a tool button that can be lit, either by its owner through SetOn or by being checked. An
 * unlit or pressed button is left to the style; a lit one gets a rounded face painted here, with
 * the style adding only the label. Both ways take their options from initStyleOption, so a button
 * without text keeps its picture centred.
 */
#include "ui/OXSmartButton.h"

#include "ui/Icons.h"
#include "ui/Theme.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
constexpr qreal CornerRadius = 3;
constexpr qreal HalfPixel = 0.5;
} // namespace

OXSmartButton::OXSmartButton(const QString& iconName, const QString& tip, QWidget* parent)
    : QToolButton(parent)
{
    setIcon(Icon(iconName));
    setIconSize({IconSize, IconSize});
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setToolTip(tip);
    setAccessibleName(tip);
}

OXSmartButton::OXSmartButton(QAction* command, QWidget* parent)
    : QToolButton(parent)
{
    setDefaultAction(command);
    setIconSize({IconSize, IconSize});
    setAutoRaise(true);
    // A click on a command's button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void OXSmartButton::SetOn(bool on)
{
    m_on = on;
    update();
}

void OXSmartButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    // Otherwise the picture stands off centre, to leave room for the text that is not there.
    if (text().isEmpty())
        option->toolButtonStyle = Qt::ToolButtonIconOnly;
}

void OXSmartButton::paintEvent(QPaintEvent* event)
{
    if (!IsOn() || isDown()) {
        QToolButton::paintEvent(event);
        return;
    }

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? Theme::Heading() : Theme::Blue);
    painter.setBrush(Theme::PaleBlue());
    // A pen one pixel wide straddles its path, so a width of 24 is outlined from 0.5 to 23.5 and
    // the line stays inside the button.
    const QRectF face = QRectF(rect()).adjusted(HalfPixel, HalfPixel, -HalfPixel, -HalfPixel);
    painter.drawRoundedRect(face, CornerRadius, CornerRadius);

    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}
