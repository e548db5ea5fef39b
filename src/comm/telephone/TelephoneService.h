// The telephone as the rest of the program reaches it: dialling, the Phone Dialer and the speed dials.
#pragma once

#include "shell/Services.h"

class TelephoneService : public Telephone {
public:
    /// Dials the number as it stands, without dial codes.
    void DialNumber(const QString& number, QWidget* parent, const OXEntry* entry = nullptr) override;
    void DialPhoneField(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry) override;
    void DialExtension(const KVPhoneField& phone, QWidget* parent, const OXEntry* entry) override;
    void RunDialer(const QString& number, QWidget* parent) override;
    std::unique_ptr<TapiSelection> CreateTapiComboboxes(QComboBox* line, QComboBox* address, QComboBox* card,
                                                        int cardId) override;
};
