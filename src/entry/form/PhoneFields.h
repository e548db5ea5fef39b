// A telephone number and its extension as fields, with the buttons that dial them.
#pragma once

#include <QObject>

class OXEdit;
class OXEntry;
class QAbstractButton;
class QWidget;
struct KVPhoneField;

class PhoneFields : public QObject {
public:
    /// `number` is the edit for the number. The others are named after it.
    PhoneFields(const OXEntry& entry, KVPhoneField& phone, OXEdit* number, int extensionLimit, QWidget* parent);

    /// The parent lays these out.
    QWidget* Number() const;
    QWidget* Extension() const;
    QWidget* DialButton() const;
    QWidget* DialExtensionButton() const;

    /// Takes the texts apart into the record, and shows them in their standard form.
    void Store();

private:
    void Show();
    void CmDial();
    void CmDialExtension();

    const OXEntry& m_entry;
    KVPhoneField& m_phone;
    OXEdit* m_number;
    OXEdit* m_extension;
    QAbstractButton* m_dial;
    QAbstractButton* m_dialExtension;
};
