/*
 * Reads the message by its id into the dialog's own entry, then has it loaded as a reply that
 * quotes.
 */
#include "entry/messages/OXAddReplyFromEmail.h"

OXAddReplyFromEmail::OXAddReplyFromEmail(const OXEntry& message, OXEntryModify& source)
    : PreparedEntryDialog(message.Database(), &source)
    , m_message(message.Id())
{
}

Result OXAddReplyFromEmail::Init()
{
    KV_TRY(Entry().ReadById(m_message));
    Entry().LoadMessage(true);
    return Result::Ok;
}
