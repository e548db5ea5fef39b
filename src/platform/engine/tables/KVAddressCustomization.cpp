/*
 * Keeps the list of address layouts, the default one and the descriptions for new addresses. Two
 * rules hold between calls: the standard format is in the list, and m_defaultFormat is the number
 * of a listed format. FromJson establishes both, and deleting or choosing a default keeps them.
 */
#include "engine/tables/KVAddressCustomization.h"

#include "engine/record/EntryRecord.h"
#include "engine/tables/RecordJson.h"

namespace {

constexpr int StandardFormat = AddressFields::StandardFormat;

} // namespace

KVAddressCustomization::KVAddressCustomization(OXDatabase& database)
    : KVGenericRecord(database, RecordKind::AddressFormats)
{
    // Loading an empty object sets up the initial state: the standard format and the built-in
    // descriptions.
    FromJson({});
}

bool KVAddressCustomization::HasFormat(int number) const
{
    return std::ranges::find(m_layouts, number, &KVAddressLayout::GetNumber) != m_layouts.end();
}

const KVAddressLayout& KVAddressCustomization::SelectLayout(int number) const
{
    // The search result is used without a check because the default number is always in the list.
    // The reference points into m_layouts, so adding, deleting or reloading formats can invalidate
    // it.
    return *std::ranges::find(m_layouts, HasFormat(number) ? number : m_defaultFormat, &KVAddressLayout::GetNumber);
}

const KVAddressLayout* KVAddressCustomization::FindFormat(const QString& name) const
{
    for (const KVAddressLayout& layout : m_layouts) {
        if (layout.GetName().compare(name, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

KVAddressLayout KVAddressCustomization::AddFormat()
{
    const QString pattern = "Format%1";
    int suffix = 1;
    while (FindFormat(pattern.arg(suffix)))
        ++suffix;
    // The number comes from a counter that deletion does not lower: after format 4 is deleted, the
    // next is 5, and an address that still holds 4 gets the default format instead. The caller
    // receives a copy, so edits need ModifyFormat.
    return m_layouts.emplace_back(++m_lastNumber, pattern.arg(suffix));
}

Result KVAddressCustomization::ModifyFormat(const KVAddressLayout& layout)
{
    const auto stored = std::ranges::find(m_layouts, layout.GetNumber(), &KVAddressLayout::GetNumber);
    if (stored == m_layouts.end())
        return Result::NotFound;
    // This comparison heeds case, so even a change of case counts as renaming the standard format.
    const bool renamesStandard = layout.GetNumber() == StandardFormat && layout.GetName() != stored->GetName();
    if (layout.GetName().isEmpty() || renamesStandard)
        return Result::InvalidArgument;
    // A match with the stored format itself is allowed, so a format can keep its name or change
    // only its case.
    if (const KVAddressLayout* namesake = FindFormat(layout.GetName()); namesake && namesake != &*stored)
        return Result::NameExists;
    *stored = layout;
    return Result::Ok;
}

Result KVAddressCustomization::DeleteFormat(int number)
{
    if (number == StandardFormat)
        return Result::InvalidArgument;
    std::erase_if(m_layouts, [&](const KVAddressLayout& layout) { return layout.GetNumber() == number; });
    // Setting the same number again falls back to the standard format if the default was just
    // deleted.
    SetDefaultFormat(m_defaultFormat);
    return Result::Ok;
}

void KVAddressCustomization::SetDefaultFormat(int number)
{
    m_defaultFormat = HasFormat(number) ? number : StandardFormat;
}

void KVAddressCustomization::SetDefaultPhoneDescription(int index, const QString& description)
{
    // The index must lie within the list, unlike in the getter, which answers an empty text for
    // any other.
    m_phoneDescriptions[index] = description.left(MaxPhoneDescriptionLength);
}

void KVAddressCustomization::SetDefaultEmailDescription(int index, const QString& description)
{
    m_emailDescriptions[index] = description.left(MaxEmailDescriptionLength);
}

void KVAddressCustomization::ApplyDefaults(AddressFields& address) const
{
    address.format = m_defaultFormat;
    for (int index = 0; index < AddressFields::PhoneCount; ++index)
        address.phones[index].label = m_phoneDescriptions[index];
    for (int index = 0; index < AddressFields::EmailCount; ++index)
        address.emails[index].label = m_emailDescriptions[index];
}

QJsonObject KVAddressCustomization::ToJson() const
{
    QJsonArray formats;
    for (const KVAddressLayout& layout : m_layouts)
        formats.append(layout.ToJson());
    return {{"formats", formats},
            {"lastNumber", m_lastNumber},
            {"defaultFormat", m_defaultFormat},
            {"phones", QJsonArray::fromStringList(m_phoneDescriptions)},
            {"emails", QJsonArray::fromStringList(m_emailDescriptions)}};
}

void KVAddressCustomization::FromJson(const QJsonObject& json)
{
    m_layouts.clear();
    for (const QJsonValue format : json["formats"].toArray())
        m_layouts.push_back(KVAddressLayout::FromJson(format));
    // Goes to the front, because Layouts promises the standard format first.
    if (!HasFormat(StandardFormat))
        m_layouts.emplace(m_layouts.begin(), StandardFormat, "Standard");
    m_lastNumber = json["lastNumber"].toInt(StandardFormat);
    // Must follow the loading of the layouts, since a number not among them is replaced by the
    // standard format.
    SetDefaultFormat(json["defaultFormat"].toInt());
    m_phoneDescriptions = TextsFromJson(json["phones"], {"Office", "FAX", "Home", "Car", "Other", "Other"});
    m_emailDescriptions = TextsFromJson(json["emails"], {"E-Mail 1", "E-Mail 2", "E-Mail 3", "E-Mail 4"});
}
