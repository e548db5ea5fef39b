#include "entry/messages/PreparedEntryDialog.h"

#include "entry/StartEntryDialog.h"
#include "os/Messages.h"

PreparedEntryDialog::PreparedEntryDialog(OXDatabase& database, OXEntryModify* source)
    : m_entry(database)
    , m_source(source)
{
}

OXEntryModify* PreparedEntryDialog::Start()
{
    if (!Succeeded(Init(), "The entry cannot be opened."))
        return nullptr;
    return StartEntryDialog(std::move(m_entry), m_source);
}
