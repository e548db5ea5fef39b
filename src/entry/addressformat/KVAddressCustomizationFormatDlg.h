// The dialog that edits one address format: its name, the captions of its fields, and the lines of its label.
#pragma once

#include "controls/drag/KVDragNDropDialog.h"

class KVAddressCustomization;
class KVDragNDropLabelLayout;
class KVFieldScroller;
class OXEdit;

/// OK changes the format in `formats`; storing those is left to the caller.
class KVAddressCustomizationFormatDlg : public KVDragNDropDialog {
public:
    KVAddressCustomizationFormatDlg(KVAddressCustomization& formats, int number, QWidget* parent);

private:
    bool CanClose() override;
    QLayout* CreateCaptionRows();

    KVAddressCustomization& m_formats;
    int m_number;
    OXEdit* m_name;
    KVDragNDropLabelLayout* m_layoutBox;
    KVFieldScroller* m_scroller = nullptr;
};
