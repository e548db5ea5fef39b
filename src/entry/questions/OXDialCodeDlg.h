// The dialog that chooses how one phone number of an address is dialled.
#pragma once

#include "ui/OXDialog.h"

#include <memory>

class QComboBox;
class QFormLayout;
class TapiSelection;
struct KVPhoneField;

/// Offers the user's default dial code, the codes that are set up (the database's and the user's own) and none; when
/// the user dials through the TAPI component, also its calling cards. OK stores the choices in the phone field.
class OXDialCodeDlg : public OXDialog {
public:
    OXDialCodeDlg(KVPhoneField& phone, const QString& label, QWidget* parent);
    ~OXDialCodeDlg() override;

private:
    bool CanClose() override;

    void AddCallingCards(QFormLayout& form);

    KVPhoneField& m_phone;
    QComboBox* m_codes;
    /// Null without the calling cards. Goes before the combo box that it follows.
    std::unique_ptr<TapiSelection> m_cards;
};
