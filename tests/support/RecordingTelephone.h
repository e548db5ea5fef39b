// A telephone that only writes down what it is asked to do.
#pragma once

#include "engine/record/KVPhoneField.h"
#include "shell/Services.h"

// Collects numbers in `dialled` in the order of the calls: the number as given, the number part of
// a phone field, or its extension, depending on the method. RunDialer keeps only the latest
// number, in `offered`. CreateTapiComboboxes leaves the boxes untouched and returns null, so there
// is no selection object to use.
struct RecordingTelephone : Telephone {
    void DialNumber(const QString& number, QWidget*, const OXEntry*) override { dialled << number; }
    void DialPhoneField(const KVPhoneField& phone, QWidget*, const OXEntry*) override
    {
        dialled << phone.GetPart(PhonePart::Number);
    }
    void DialExtension(const KVPhoneField& phone, QWidget*, const OXEntry*) override { dialled << phone.extension; }
    void RunDialer(const QString& number, QWidget*) override { offered = number; }
    std::unique_ptr<TapiSelection> CreateTapiComboboxes(QComboBox*, QComboBox*, QComboBox*, int) override
    {
        return nullptr;
    }

    QStringList dialled;
    QString offered;
};
