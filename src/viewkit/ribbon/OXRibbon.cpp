/*
 * Lays out a left and a right group in a strip of fixed height, with an optional control between
 * them. New groups, a new control and a resize all end in LayoutButtons, which works out every
 * position from the current width. CreateGroups has to come before any layout, since both groups
 * are measured there.
 */
#include "viewkit/ribbon/OXRibbon.h"

#include "viewkit/ribbon/OXRibbonGroup.h"
#include "viewkit/ribbon/RibbonButton.h"

namespace {
constexpr int Margin = 4;
constexpr int GroupHeight = 36;
} // namespace

OXRibbon::OXRibbon(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setFixedHeight(GroupHeight + 2 * Margin);
}

RibbonButton* OXRibbon::Button(Command command) const
{
    const QList<RibbonButton*> buttons = Buttons();
    const auto found = std::ranges::find(buttons, command, &RibbonButton::GetCommand);
    return found != buttons.end() ? *found : nullptr;
}

QList<RibbonButton*> OXRibbon::Buttons() const
{
    return findChildren<RibbonButton*>();
}

void OXRibbon::SetCentreWidget(QWidget* widget)
{
    m_centre = widget;
    // Reparenting hides a widget, so it has to be shown again. From here on the ribbon owns it and
    // deletes it with its other children.
    m_centre->setParent(this);
    m_centre->show();
    LayoutButtons();
}

bool OXRibbon::TakeFocus()
{
    if (m_centre)
        m_centre->setFocus();
    return m_centre != nullptr;
}

void OXRibbon::CreateGroups(const Group& left, const Group& right)
{
    // Deleting a group deletes its buttons at once, so pointers got from Button() do not outlast
    // this call. On the first call both groups are null, which delete accepts.
    delete m_left;
    delete m_right;
    m_left = new OXRibbonGroup(left.label, left.items, this);
    m_right = new OXRibbonGroup(right.label, right.items, this);
    // An empty group is hidden but still exists, so the layout can measure it without a null
    // check.
    m_left->setVisible(!left.items.empty());
    m_right->setVisible(!right.items.empty());
    LayoutButtons();
}

void OXRibbon::resizeEvent(QResizeEvent*)
{
    LayoutButtons();
}

int OXRibbon::CentreWidth() const
{
    return m_centre ? m_centre->sizeHint().width() : 0;
}

int OXRibbon::LeastCentreWidth() const
{
    // Capping the least width at the preferred one keeps the bounds of the clamp in LayoutButtons
    // in order.
    return m_centre ? std::min(m_centre->minimumSizeHint().width(), CentreWidth()) : 0;
}

int OXRibbon::NeededWidth(bool withLabels, int centreWidth) const
{
    const int centre = m_centre ? centreWidth + Margin : 0;
    // Three margins stand at the two ends and between the groups; a centre control brings a
    // fourth.
    return m_left->CalcWidth(withLabels) + centre + m_right->CalcWidth(withLabels) + 3 * Margin;
}

void OXRibbon::LayoutButtons()
{
    // Measured with the control at its preferred width, so both labels go before the control has
    // to narrow.
    const bool withLabels = NeededWidth(true, CentreWidth()) <= width();
    m_left->ShowLabel(withLabels);
    m_right->ShowLabel(withLabels);
    m_left->setGeometry(Margin, Margin, m_left->CalcWidth(withLabels), GroupHeight);

    // In a window too narrow for both groups, the right one keeps to the window and shows the buttons that fit.
    const int rightEnd = width() - Margin;
    const int centre = m_centre ? LeastCentreWidth() + Margin : 0;
    // QRect::right() is the last pixel inside, hence the 1. With no control, a width of 600 and a
    // left group 200 wide, right() is 203 and the room is 596 - 208 = 388.
    const int room = rightEnd - (m_left->geometry().right() + 1 + Margin + centre);
    const int rightWidth = m_right->FitInto(withLabels, std::max(room, 0));
    m_right->setGeometry(rightEnd - rightWidth, Margin, rightWidth, GroupHeight);

    if (m_centre) {
        const int leftEnd = m_left->x() + m_left->width();
        const int room = m_right->x() - leftEnd - 2 * Margin;
        // Between its two limits the control takes whatever room is left, less a margin on either
        // side.
        QRect place(0, 0, std::clamp(room, LeastCentreWidth(), CentreWidth()), m_centre->sizeHint().height());
        place.moveCenter({(m_left->geometry().right() + m_right->x()) / 2, rect().center().y()});
        m_centre->setGeometry(place);
    }
}
