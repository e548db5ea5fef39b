// Asks for the date that a view is to go to.
#pragma once

#include "os/PackedDateTime.h"
#include "ui/OXDialog.h"

class OXDateEdit;

class OXFindDateDlg : public OXDialog {
public:
    OXFindDateDlg(QWidget* parent, PackedDateTime proposed);

    /// At the start of its day.
    PackedDateTime Date() const { return m_date; }

private:
    bool CanClose() override;

    PackedDateTime m_date;
    OXDateEdit* m_edit;
};
