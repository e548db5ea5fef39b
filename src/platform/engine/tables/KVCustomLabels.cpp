/*
 * Keeps the labels in a sparse map, where a missing entry means an unused field. Loading the
 * stored JSON goes through the same setter as an edit, so both obey the same rules.
 */
#include "engine/tables/KVCustomLabels.h"

#include "engine/OXDatabase.h"

#include <QJsonArray>

KVCustomLabels::KVCustomLabels(OXDatabase& database)
    : KVGenericRecord(database, RecordKind::CustomLabels)
{
}

bool KVCustomLabels::MayChange() const
{
    return Database().IsSupervisor();
}

QString KVCustomLabels::GetLabel(EntryType type, int index) const
{
    return IsUsed(type, index) ? m_labels.at({type, index}) : QString(Unused);
}

void KVCustomLabels::SetLabel(EntryType type, int index, const QString& label)
{
    // The comparison is exact: "Unused" erases the entry, while "unused" is kept as a label.
    // Longer text is cut, so "Customer number" becomes "Customer num".
    if (label.isEmpty() || label == Unused)
        m_labels.erase({type, index});
    else
        m_labels[{type, index}] = label.left(MaxLabelLength);
}

QJsonObject KVCustomLabels::ToJson() const
{
    QJsonArray labels;
    for (const auto& [field, label] : m_labels)
        labels.append(QJsonObject{{"type", static_cast<int>(field.first)}, {"index", field.second}, {"text", label}});
    return {{"labels", labels}};
}

void KVCustomLabels::FromJson(const QJsonObject& json)
{
    m_labels.clear();
    for (const QJsonValue label : json["labels"].toArray())
        SetLabel(static_cast<EntryType>(label["type"].toInt()), label["index"].toInt(), label["text"].toString());
}
