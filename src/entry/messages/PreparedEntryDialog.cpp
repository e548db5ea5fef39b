/*
 * Constructs the entry on the given database, for the derived classes to fill.
 */
#include "entry/messages/PreparedEntryDialog.h"

PreparedEntryDialog::PreparedEntryDialog(OXDatabase& database, OXEntryModify* source)
    : m_entry(database)
    , m_source(source)
{
}
