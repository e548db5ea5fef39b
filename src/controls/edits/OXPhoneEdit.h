// The edit for a telephone number, whose menu offers the dialer.
#pragma once

#include "controls/edits/OXEdit.h"

class OXPhoneEdit : public OXEdit {
public:
    explicit OXPhoneEdit(int textLimit, QWidget* parent = nullptr);

    /// Opens the phone dialer with the number.
    void Dial();

private:
    void ExtendContextMenu(QMenu& menu) override;
};
