/*
 * Builds a label and a row of buttons, and paints a rounded face behind them. The buttons' total
 * width is measured once in the constructor; CalcWidth and FitInto start from it whenever the
 * owner lays the group out. SetHighlighted keeps the state that painting reads, and runs again
 * when the palette changes.
 */
#include "viewkit/ribbon/OXRibbonGroup.h"

#include "ui/Theme.h"
#include "viewkit/ribbon/RibbonButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int Padding = 2;
constexpr int LabelMargin = 8;
constexpr int Gap = 8;
constexpr qreal CornerRadius = 5;
constexpr qreal HalfPixel = 0.5;

/// A group stands a little lighter than the ribbon, and green while its view is active.
QColor GroupFace(bool highlighted)
{
    constexpr QColor PlainFace{0xf9, 0xf8, 0xf5};
    constexpr QColor HighlightedFace{0xdd, 0xf0, 0xdf};
    // The dark faces derive from the theme's own, while the light ones are fixed colours.
    if (Theme::IsDark())
        return highlighted ? Theme::Mix(Theme::Face(), Theme::Green, 0.3) : Theme::Face().lighter(115);
    return highlighted ? HighlightedFace : PlainFace;
}

} // namespace

OXRibbonGroup::OXRibbonGroup(const QString& label, const RibbonItems& items, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
{
    setObjectName(label);
    QFont labelFont = font();
    labelFont.setBold(true);
    m_label->setFont(labelFont);
    m_label->setContentsMargins(LabelMargin, 0, LabelMargin, 0);
    SetHighlighted(false);

    auto* buttons = new QHBoxLayout;
    int gap = 0;
    for (const OXRibbonItem& item : items) {
        if (item.command == Command::Separator) {
            buttons->addSpacing(Gap);
            // The gap is kept beside the layout's spacing so that FitInto can count it with the
            // button that follows. Two separators in a row add up to 16.
            gap += Gap;
        } else {
            m_places.push_back({new RibbonButton(item, this), gap});
            buttons->addWidget(m_places.back().button);
            gap = 0;
        }
    }

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Padding, Padding, Padding, Padding);
    row->setSpacing(0);
    row->addWidget(m_label);
    row->addLayout(buttons);
    // Taken while no button has been hidden yet. Measured later, it would shrink with the buttons
    // that FitInto hides, and CalcWidth would no longer give the full need.
    m_buttonsWidth = buttons->sizeHint().width();
}

int OXRibbonGroup::CalcWidth(bool withLabel) const
{
    return 2 * Padding + m_buttonsWidth + (withLabel ? m_label->sizeHint().width() : 0);
}

int OXRibbonGroup::FitInto(bool withLabel, int room)
{
    // What remains is the padding and, if asked for, the label. This much is returned even when no
    // button fits.
    int used = CalcWidth(withLabel) - m_buttonsWidth;
    bool fits = true;
    for (const Place& place : m_places) {
        const int end = used + place.gap + place.button->width();
        // After the first button that does not fit, the rest are hidden too, even a narrower one,
        // so the row has no holes. With 4 used, buttons 30 wide, no gaps and a room of 70, the
        // ends are 34, 64 and 94: two show and 64 is returned.
        fits = fits && end <= room;
        place.button->setVisible(fits);
        if (fits)
            used = end;
    }
    return used;
}

void OXRibbonGroup::ShowLabel(bool shown)
{
    m_label->setVisible(shown);
}

void OXRibbonGroup::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    QPalette colours = m_label->palette();
    // These colours are worked out from the theme now in force and then stored in the label, so
    // they do not follow a later change by themselves.
    const QColor label = highlighted ? Theme::Legible(Theme::Green.darker(), GroupFace(true)) : Theme::FaintInk();
    colours.setColor(QPalette::WindowText, label);
    m_label->setPalette(colours);
    update();
}

void OXRibbonGroup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Running it again with the same state refreshes the label's colour. It sets the palette of
    // the label, not of the group, so it does not bring this event back here.
    if (event->type() == QEvent::PaletteChange)
        SetHighlighted(m_highlighted);
}

void OXRibbonGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_highlighted ? Theme::Green : Theme::IsDark() ? Theme::Border() : Theme::Border().lighter(112));
    painter.setBrush(GroupFace(m_highlighted));
    // Half a pixel inwards, the one-pixel outline falls on whole pixels instead of blurring over
    // two, and stays inside the widget.
    const QRectF face = QRectF(rect()).adjusted(HalfPixel, HalfPixel, -HalfPixel, -HalfPixel);
    painter.drawRoundedRect(face, CornerRadius, CornerRadius);
}
