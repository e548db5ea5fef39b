/*
 * Gives columns their headings from a fixed table, except for the twelve custom fields, whose
 * headings are built from their number or taken from the labels of a database. FieldCaption has no
 * database at hand, so a view that wants the user's own labels has to ask GetCustomFieldCaption.
 */
#include "viewkit/columns/FieldCode.h"

#include "engine/tables/KVCustomLabels.h"

namespace {

struct Caption {
    FieldCode code;
    const char* text;
};

constexpr Caption Captions[] = {
    {FieldCode::EntryType, "Type"},
    {FieldCode::Date, "Date"},
    {FieldCode::AdvanceNotice, "Advance Notice"},
    {FieldCode::BeginTime, "Time"},
    {FieldCode::EmailAddress, "E-Mail Address"},
    {FieldCode::Amount, "Amount"},
    {FieldCode::Status, "Status"},
    {FieldCode::CallOrExpenseType, "Type"},
    {FieldCode::Who, "Who"},
    {FieldCode::Category, "Category"},
    {FieldCode::Text, "Text"},
    {FieldCode::ModifiedOn, "Modified On"},
    {FieldCode::OnList, "On List"},
    {FieldCode::Links, "Links"},
    {FieldCode::Duration, "Duration"},
    {FieldCode::Owner, "Owner"},
    {FieldCode::AlarmTime, "Alarm Time"},
    {FieldCode::DateCreated, "Date Created"},
};

QString NumberedCustomField(int index)
{
    // The index counts from 0 and the caption from 1, so index 11 gives "Custom Field12".
    return QString("Custom Field%1").arg(index + 1);
}

} // namespace

QString GetCustomFieldCaption(const KVCustomLabels& labels, std::optional<EntryType> type, int index)
{
    if (type && labels.IsUsed(*type, index))
        return labels.GetLabel(*type, index);
    return NumberedCustomField(index);
}

QString FieldCaption(FieldCode code)
{
    if (const std::optional<int> index = CustomFieldIndex(code))
        return NumberedCustomField(*index);
    // A code that is missing from the table, such as Priority, is no error: the caption is then
    // empty.
    const auto* caption = std::ranges::find(Captions, code, &Caption::code);
    return caption == std::end(Captions) ? QString() : QString(caption->text);
}
