// The address formats of a database, and the format and descriptions that a new address starts with.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/tables/KVAddressLayout.h"

class KVAddressCustomization : public KVGenericRecord {
public:
    static constexpr int MaxPhoneDescriptionLength = 10;
    static constexpr int MaxEmailDescriptionLength = 25;

    explicit KVAddressCustomization(OXDatabase& database);

    /// The standard format first, then the others as they were added.
    const std::vector<KVAddressLayout>& Layouts() const { return m_layouts; }
    /// The format with that number or, when there is none, the default format.
    const KVAddressLayout& SelectLayout(int number) const;
    const KVAddressLayout* FindFormat(const QString& name) const;

    /// Adds a format named "Format1", or the first such name that is free. Its number has never been used.
    KVAddressLayout AddFormat();
    /// Replaces the format of the same number. Refuses a name that is empty (InvalidArgument) or taken (NameExists).
    Result ModifyFormat(const KVAddressLayout& layout);
    /// The standard format can be neither deleted nor renamed.
    Result DeleteFormat(int number);

    void SetDefaultFormat(int number);
    QString GetDefaultPhoneDescription(int index) const { return m_phoneDescriptions.value(index); }
    void SetDefaultPhoneDescription(int index, const QString& description);
    void SetDefaultEmailDescription(int index, const QString& description);
    /// Gives a new address the default format and descriptions.
    void ApplyDefaults(AddressFields& address) const;

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) final;

    bool HasFormat(int number) const;

    std::vector<KVAddressLayout> m_layouts;
    int m_lastNumber = 0;
    int m_defaultFormat = 0;
    QStringList m_phoneDescriptions;
    QStringList m_emailDescriptions;
};
