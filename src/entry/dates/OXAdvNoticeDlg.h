// The Advance Notice dialog: how long before its date an entry is announced.
#pragma once

#include "engine/record/EntryHeader.h"
#include "entry/dates/EditMode.h"
#include "ui/OXDialog.h"

class KVComboBox;
class OXEntry;

/// Whether the notice is no longer than the entry allows. Tells the user when it is.
[[nodiscard]] bool CheckNoticeLimit(AdvanceNotice notice, const OXEntry& entry);

/// OK and Clear store the notice, mark it as changed and accept the dialog.
class OXAdvNoticeDlg : public OXDialog {
public:
    OXAdvNoticeDlg(OXEntry& entry, EditMode mode, QWidget* parent);

private:
    bool CanClose() override;
    void FillNoticeList();
    bool IsUnchanged() const;
    std::optional<AdvanceNotice> ReadNotice() const;
    void TidyField();
    void Store(AdvanceNotice notice);

    OXEntry& m_entry;
    EditMode m_mode;
    KVComboBox* m_notice;
};
