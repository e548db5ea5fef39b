/*
 * Gives the button an empty menu of its own, opened by a press.
 */
#include "ui/OXMenuButton.h"

#include <QMenu>

OXMenuButton::OXMenuButton(const QString& iconName, const QString& tip, QWidget* parent)
    : OXSmartButton(iconName, tip, parent)
{
    setMenu(new QMenu(this));
    setPopupMode(InstantPopup);
}
