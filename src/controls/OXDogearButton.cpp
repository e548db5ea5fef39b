/*
 * Loads both pictures once, so that a change of face only sets an icon. The button takes no focus
 * from keys or clicks.
 */
#include "controls/OXDogearButton.h"

#include "ui/Icons.h"

OXDogearButton::OXDogearButton(const QString& iconName, const QString& otherIconName, const QString& tip,
                               QWidget* parent)
    : OXSmartButton(iconName, tip, parent)
    , m_image(icon())
    , m_otherImage(Icon(otherIconName))
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void OXDogearButton::ShowOtherImage(bool other)
{
    m_showsOther = other;
    setIcon(other ? m_otherImage : m_image);
}
