/*
 * Hands the current text to the telephone service's dialer, from the menu or by a direct call, and
 * does nothing while that service is not provided.
 */
#include "controls/edits/OXPhoneEdit.h"

#include "shell/Services.h"

#include <QMenu>

OXPhoneEdit::OXPhoneEdit(int textLimit, QWidget* parent)
    : OXEdit(textLimit, OXEditCaps::None, parent)
{
}

void OXPhoneEdit::Dial()
{
    if (Telephone::Provided())
        Telephone::Require().RunDialer(text(), window());
}

void OXPhoneEdit::ExtendContextMenu(QMenu& menu)
{
    menu.addSeparator();
    menu.addAction("P&hone Dialer...", this, &OXPhoneEdit::Dial)->setEnabled(Telephone::Provided());
}
