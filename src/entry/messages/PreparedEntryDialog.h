// The start of an entry dialog whose entry has to be made, and may fail to be made, before the dialog opens.
#pragma once

#include "engine/OXEntry.h"

class OXEntryModify;

/// Each kind makes its entry in Init; StartEntryDialog opens the dialog on it only when that worked.
class PreparedEntryDialog {
public:
    virtual ~PreparedEntryDialog() = default;

    /// Makes the entry that the dialog is to edit.
    [[nodiscard]] virtual Result Init() = 0;

    OXEntry& Entry() { return m_entry; }
    const OXEntry& Entry() const { return m_entry; }
    OXEntryModify* Source() const { return m_source; }

protected:
    /// A dialog opened from `source` joins its children, and the two entries are linked when both are stored.
    PreparedEntryDialog(OXDatabase& database, OXEntryModify* source);

private:
    OXEntry m_entry;
    OXEntryModify* m_source;
};
