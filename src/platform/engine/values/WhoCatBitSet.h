// A set of assignees or of categories: one bit for each slot of the family's four tables.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <vector>

/// A user is known by a slot of the shared assignee names.
inline constexpr int SupervisorUser = 0;
inline constexpr int GuestUser = 1;

enum class WhoCatPart {
    PersonalNames,
    PersonalGroups,
    SharedNames,
    SharedGroups,
};

inline constexpr WhoCatPart AllWhoCatParts[] = {WhoCatPart::PersonalNames, WhoCatPart::PersonalGroups,
                                                WhoCatPart::SharedNames, WhoCatPart::SharedGroups};

/// A slot beyond its part's capacity is never a member, and setting it changes nothing.
class WhoCatBitSet {
public:
    static int Capacity(WhoCatPart part);
    static WhoCatBitSet All();
    static WhoCatBitSet Of(WhoCatPart part, int slot);
    static WhoCatBitSet OfUser(int user) { return Of(WhoCatPart::SharedNames, user); }

    bool Test(WhoCatPart part, int slot) const;
    void Set(WhoCatPart part, int slot, bool member = true);
    bool HasUser(int user) const { return Test(WhoCatPart::SharedNames, user); }
    void SetUser(int user, bool member = true) { Set(WhoCatPart::SharedNames, user, member); }

    bool IsEmpty() const { return *this == WhoCatBitSet(); }
    int Count() const;
    /// The members of one part, ascending.
    std::vector<int> Slots(WhoCatPart part) const;
    std::vector<int> Users() const { return Slots(WhoCatPart::SharedNames); }

    WhoCatBitSet Only(WhoCatPart part) const;
    WhoCatBitSet Personal() const;
    WhoCatBitSet Shared() const;
    WhoCatBitSet Without(const WhoCatBitSet& other) const { return *this & ~other; }
    bool Intersects(const WhoCatBitSet& other) const { return !(*this & other).IsEmpty(); }
    bool Contains(const WhoCatBitSet& other) const { return other.Without(*this).IsEmpty(); }

    WhoCatBitSet operator~() const;
    WhoCatBitSet& operator|=(const WhoCatBitSet& other);
    WhoCatBitSet& operator&=(const WhoCatBitSet& other);
    friend WhoCatBitSet operator|(WhoCatBitSet left, const WhoCatBitSet& right) { return left |= right; }
    friend WhoCatBitSet operator&(WhoCatBitSet left, const WhoCatBitSet& right) { return left &= right; }
    bool operator==(const WhoCatBitSet&) const = default;

    /// The stored form: two bytes for each member, since most sets have one member or none.
    QByteArray ToBytes() const;
    static WhoCatBitSet FromBytes(QByteArrayView bytes);

private:
    static constexpr int WordBits = 64;
    static constexpr int WordCount = 16;

    std::vector<int> Positions() const;
    void SetPosition(int position, bool member);

    std::array<quint64, WordCount> m_words{};
};
