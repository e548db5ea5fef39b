// The dialog that chooses how one phone number of an address is dialled.
#pragma once

#include "ui/OXDialog.h"

class QComboBox;
struct KVPhoneField;

/// Offers the user's default dial code, the codes that are set up (the database's and the user's own) and none.
/// OK stores the choice in the phone field.
class OXDialCodeDlg : public OXDialog {
public:
    OXDialCodeDlg(KVPhoneField& phone, const QString& label, QWidget* parent);

private:
    bool CanClose() override;

    KVPhoneField& m_phone;
    QComboBox* m_codes;
};
