// Moves a note to the top or the bottom of the notebook's own order.
#pragma once

#include "engine/record/EntryType.h"
#include "ui/OXDialog.h"

class QRadioButton;

namespace help {
inline constexpr HelpContext PositionNote{539};
} // namespace help

class OXPositionDlg : public OXDialog {
public:
    OXPositionDlg(QWidget* parent, EntryId note);

private:
    bool CanClose() override;

    EntryId m_note;
    QRadioButton* m_top;
};
