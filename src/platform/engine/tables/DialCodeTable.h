// Four dial codes: either the shared ones of a network database, or the current user's own.
#pragma once

#include "engine/KVGenericRecord.h"

#include <array>

enum class DialCodeScope { Shared, User };

struct DialCode {
    static constexpr int MaxNameLength = 20;
    static constexpr int MaxCodeLength = 40;

    QString name;
    QString code;

    bool IsInUse() const { return !name.isEmpty(); }
    bool operator==(const DialCode&) const = default;
};

/// Only the supervisor may change the shared ones.
class DialCodeTable : public KVGenericRecord {
public:
    static constexpr int Count = 4;
    /// Phone fields and the preferences know the shared codes as 1 to 4, and the user's own as 5 to 8.
    static constexpr int FirstSharedNumber = 1;
    static constexpr int FirstUserNumber = FirstSharedNumber + Count;

    DialCodeTable(OXDatabase& database, DialCodeScope scope);

    bool MayChange() const override;

    /// An index outside the table gives a code that is not in use.
    DialCode Get(int index) const;
    void Set(int index, const DialCode& code);

private:
    QJsonObject ToJson() const override;
    void FromJson(const QJsonObject& json) override;

    std::array<DialCode, Count> m_codes;
};

/// The code with that number, 1 to 8. Any other number gives one that is not in use.
DialCode DialCodeByNumber(const OXDatabase& database, int number);
