// The Multi-day Event dialog: the first and the last day of a schedule item.
#pragma once

#include "entry/dates/EditMode.h"
#include "os/PackedDateTime.h"
#include "ui/OXDialog.h"

class OXDateEdit;
class OXEntry;

/// OK stores the days and Clear makes the item a single day again; either accepts the dialog.
class OXMultiDayDlg : public OXDialog {
public:
    /// An item without a day of its own, or a recurring one, starts from `defaultDate`.
    OXMultiDayDlg(OXEntry& entry, PackedDateTime defaultDate, EditMode mode, QWidget* parent);

private:
    bool CanClose() override;
    static OXDateEdit* CreateDateField(const QString& name, PackedDateTime day);
    void CmClear();

    OXEntry& m_entry;
    EditMode m_mode;
    PackedDateTime m_first;
    PackedDateTime m_last;
    OXDateEdit* m_start;
    OXDateEdit* m_end;
};
