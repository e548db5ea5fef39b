// What a search asks for: plain values that the search dialogs edit.
#pragma once

#include "engine/entry/OXKeyPhrase.h"
#include "engine/query/CustomSearch.h"
#include "engine/record/EntryType.h"
#include "engine/values/WhoCatBitSet.h"

#include <QFlags>

#include <optional>

enum class Criterion {
    Words = 0x01,
    Assignees = 0x02,
    Categories = 0x04,
    Priority = 0x08,
    EntryTypes = 0x10,
    CallStatus = 0x20,
    ExpenseTypes = 0x40,
    Custom = 0x80,
};
Q_DECLARE_FLAGS(Criteria, Criterion)
Q_DECLARE_OPERATORS_FOR_FLAGS(Criteria)

inline constexpr Criteria AllCriteria = Criteria::fromInt(0xFF);

enum class BooleanOperator { Or, And, Not };

/// A name also finds what is assigned to its groups, and a group what is assigned to its members.
struct MemberCriterion {
    WhoCatBitSet selected;
    BooleanOperator match = BooleanOperator::Or;

    bool operator==(const MemberCriterion&) const = default;
};

/// Both limits are included.
struct PriorityRange {
    int low = 0;
    int high = 0;

    bool operator==(const PriorityRange&) const = default;
};

/// Which of up to sixteen numbered choices are shown. It starts with all of them, which is no filter.
class ChoiceMask {
public:
    static constexpr int Capacity = 16;

    static ChoiceMask None() { return FromRaw(0); }
    static ChoiceMask FromRaw(int raw);

    bool IsAll() const { return m_bits == AllBits; }
    bool Has(int choice) const { return choice >= 0 && choice < Capacity && (m_bits >> choice & 1) != 0; }
    bool Has(EntryType type) const { return Has(static_cast<int>(type)); }
    void Add(int choice) { m_bits |= 1 << choice; }
    void Add(EntryType type) { Add(static_cast<int>(type)); }
    int Raw() const { return m_bits; }

    bool operator==(const ChoiceMask&) const = default;

private:
    static constexpr quint16 AllBits = 0xFFFF;
    quint16 m_bits = AllBits;
};

/// An entry must meet all that are set.
struct SearchCriteria {
    OXKeyPhrase words;
    /// Without a value, the user's default search applies.
    std::optional<MemberCriterion> assignees;
    std::optional<MemberCriterion> categories;
    std::optional<PriorityRange> priority;
    ChoiceMask entryTypes;
    ChoiceMask callStatuses; ///< Narrows the phone calls only.
    ChoiceMask expenseTypes; ///< Narrows the expenses only.
    CustomSearch custom;

    Criteria InForce() const;
    bool Has(Criterion criterion) const { return InForce().testFlag(criterion); }
    bool IsEmpty() const { return !InForce(); }
    SearchCriteria Only(Criteria kept) const;

    bool operator==(const SearchCriteria&) const = default;
};
