/*
 * Keeps one bit for each slot of four tables in a single array of 1024 bits, sixteen words of 64.
 * Each part owns a contiguous range, and a slot's position is the start of its range plus the
 * slot. Test and Set check the slot against its part's capacity before they touch the array, so a
 * bad slot cannot spill into the next part. Whole sets combine word by word, and the stored form
 * lists positions, not slots.
 */
#include "engine/values/WhoCatBitSet.h"

#include <QtEndian>

#include <bit>

namespace {

struct PartRange {
    int first;
    int count;
};

// Indexed by the value of WhoCatPart, so the order must follow the enum. Each range starts where
// the one before ends, and 976 + 48 = 1024 fills the array exactly, which lets operator~ flip
// whole words without making members outside the parts. ToBytes stores these positions, so moving
// a range changes what stored sets mean.
constexpr PartRange PartRanges[] = {{0, 240}, {240, 16}, {256, 720}, {976, 48}};

PartRange RangeOf(WhoCatPart part)
{
    return PartRanges[static_cast<int>(part)];
}

WhoCatBitSet WholePart(WhoCatPart part)
{
    WhoCatBitSet set;
    for (int slot = 0; slot < WhoCatBitSet::Capacity(part); ++slot)
        set.Set(part, slot);
    return set;
}

} // namespace

int WhoCatBitSet::Capacity(WhoCatPart part)
{
    return RangeOf(part).count;
}

WhoCatBitSet WhoCatBitSet::All()
{
    return ~WhoCatBitSet();
}

WhoCatBitSet WhoCatBitSet::Of(WhoCatPart part, int slot)
{
    WhoCatBitSet set;
    set.Set(part, slot);
    return set;
}

bool WhoCatBitSet::Test(WhoCatPart part, int slot) const
{
    if (slot < 0 || slot >= Capacity(part))
        return false;
    // Slot 5 of SharedNames is position 256 + 5 = 261, which is bit 5 of word 4.
    const int position = RangeOf(part).first + slot;
    return (m_words[position / WordBits] >> (position % WordBits)) & 1;
}

void WhoCatBitSet::Set(WhoCatPart part, int slot, bool member)
{
    if (slot >= 0 && slot < Capacity(part))
        SetPosition(RangeOf(part).first + slot, member);
}

void WhoCatBitSet::SetPosition(int position, bool member)
{
    const quint64 mask = quint64{1} << (position % WordBits);
    quint64& word = m_words[position / WordBits];
    word = member ? word | mask : word & ~mask;
}

int WhoCatBitSet::Count() const
{
    int count = 0;
    for (const quint64 word : m_words)
        count += std::popcount(word);
    return count;
}

std::vector<int> WhoCatBitSet::Positions() const
{
    std::vector<int> positions;
    for (int index = 0; index < WordCount; ++index) {
        // Each step clears the lowest set bit, so the loop runs once for each member and gives the
        // positions in ascending order.
        for (quint64 word = m_words[index]; word != 0; word &= word - 1)
            positions.push_back(index * WordBits + std::countr_zero(word));
    }
    return positions;
}

std::vector<int> WhoCatBitSet::Slots(WhoCatPart part) const
{
    std::vector<int> members = Only(part).Positions();
    for (int& member : members)
        member -= RangeOf(part).first;
    return members;
}

WhoCatBitSet WhoCatBitSet::Only(WhoCatPart part) const
{
    // Built on the first call, in the enum's order. WholePart must not use Only, or this
    // initialisation would enter itself.
    static const WhoCatBitSet masks[] = {WholePart(WhoCatPart::PersonalNames), WholePart(WhoCatPart::PersonalGroups),
                                         WholePart(WhoCatPart::SharedNames), WholePart(WhoCatPart::SharedGroups)};
    return *this & masks[static_cast<int>(part)];
}

WhoCatBitSet WhoCatBitSet::Personal() const
{
    return Only(WhoCatPart::PersonalNames) | Only(WhoCatPart::PersonalGroups);
}

WhoCatBitSet WhoCatBitSet::Shared() const
{
    return Only(WhoCatPart::SharedNames) | Only(WhoCatPart::SharedGroups);
}

WhoCatBitSet WhoCatBitSet::operator~() const
{
    WhoCatBitSet complement = *this;
    for (quint64& word : complement.m_words)
        word = ~word;
    return complement;
}

WhoCatBitSet& WhoCatBitSet::operator|=(const WhoCatBitSet& other)
{
    for (int index = 0; index < WordCount; ++index)
        m_words[index] |= other.m_words[index];
    return *this;
}

WhoCatBitSet& WhoCatBitSet::operator&=(const WhoCatBitSet& other)
{
    for (int index = 0; index < WordCount; ++index)
        m_words[index] &= other.m_words[index];
    return *this;
}

QByteArray WhoCatBitSet::ToBytes() const
{
    QByteArray bytes;
    for (const int position : Positions()) {
        // Position 261 is 0x0105 and is stored as the bytes 05 01, whatever the machine's byte
        // order.
        char stored[sizeof(quint16)];
        qToLittleEndian(static_cast<quint16>(position), stored);
        bytes.append(stored, sizeof stored);
    }
    return bytes;
}

WhoCatBitSet WhoCatBitSet::FromBytes(QByteArrayView bytes)
{
    WhoCatBitSet set;
    // An odd byte at the end is ignored.
    for (qsizetype offset = 0; offset + 1 < bytes.size(); offset += sizeof(quint16)) {
        const int position = qFromLittleEndian<quint16>(bytes.data() + offset);
        // A position of 1024 or more would index past the array, so it is dropped.
        if (position < WordCount * WordBits)
            set.SetPosition(position, true);
    }
    return set;
}
