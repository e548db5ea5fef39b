/*
 * Takes over the notification as the dialog's own entry and turns it into the answer, quoting only
 * for WithOriginalText.
 */
#include "entry/messages/OXRespondToEmail.h"

OXRespondToEmail::OXRespondToEmail(OXEntry notification, ReplyMode reply)
    : PreparedEntryDialog(notification.Database(), nullptr)
    , m_reply(reply)
{
    Entry() = std::move(notification);
}

Result OXRespondToEmail::Init()
{
    Entry().LoadMessage(m_reply == ReplyMode::WithOriginalText);
    return Result::Ok;
}
