// The labels of the twelve custom fields of each entry type.
#pragma once

#include "engine/KVGenericRecord.h"
#include "engine/record/EntryType.h"

/// Only the supervisor and the database manager may change them.
class KVCustomLabels : public KVGenericRecord {
public:
    static constexpr int MaxLabelLength = 12;
    static constexpr char Unused[] = "Unused";

    explicit KVCustomLabels(OXDatabase& database);

    bool MayChange() const override;

    bool IsUsed(EntryType type, int index) const { return m_labels.contains({type, index}); }
    /// "Unused" for a field without a label.
    QString GetLabel(EntryType type, int index) const;
    /// An empty label and "Unused" both take the label away.
    void SetLabel(EntryType type, int index, const QString& label);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    std::map<std::pair<EntryType, int>, QString> m_labels;
};
