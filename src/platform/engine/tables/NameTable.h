// The tables that give names to a fixed run of numbers: call statuses and expense types.
#pragma once

#include "engine/KVGenericRecord.h"

class NameTable : public KVGenericRecord {
public:
    static constexpr int MaxNameLength = 25;

    const QStringList& Names() const { return m_names; }
    /// Empty for a number outside the table.
    QString GetName(int index) const { return m_names.value(index); }
    /// The number of a name, whatever its case.
    std::optional<int> Find(const QString& name) const;
    void SetName(int index, const QString& name);

protected:
    NameTable(OXDatabase& database, RecordKind kind, const QStringList& defaults);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    QStringList m_defaults;
    QStringList m_names;
};

/// Only the supervisor may change them.
class OXCallStatus : public NameTable {
public:
    static constexpr int Count = 8;

    explicit OXCallStatus(OXDatabase& database);
    bool MayChange() const override;
};

/// Only the supervisor and the database manager may change them.
class OXExpenseType : public NameTable {
public:
    static constexpr int Count = 16;
    /// Entertainment and mileage come first. They have fields of their own, so users do not rename them.
    static constexpr int FixedCount = 2;

    explicit OXExpenseType(OXDatabase& database);
    bool MayChange() const override;
};
