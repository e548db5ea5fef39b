// The fixed codes of an imploded stream.
//
// A stream is a LiteralCoding byte, a DictionarySize byte and then bits, which fill each byte from its lowest. Each
// item starts with a flag: 0 for a literal, or 1 for a copy, which is a length and a distance. EndOfStream is a length.
#pragma once

#include <array>
#include <cstdint>

namespace codes {

inline constexpr int BitsPerByte = 8;
inline constexpr int ShortestCopy = 2;
inline constexpr int LongestCopy = 518;
inline constexpr int EndOfStream = 519;
inline constexpr int LargestDictionary = 4096;
inline constexpr int DistanceSymbols = 64;

/// How many low bits of the distance follow its symbol. The shortest copy reaches less far than the others.
constexpr int PlainDistanceBits(int length, int dictionaryBits)
{
    return length == ShortestCopy ? 2 : dictionaryBits;
}

/// Bits in the order of the stream, the first one lowest.
struct Code {
    std::uint32_t bits = 0;
    int length = 0;

    constexpr Code FollowedBy(Code next) const { return {bits | next.bits << length, length + next.length}; }
};

/// Canonical Huffman codes of the given lengths. The stream holds them inverted, highest bit first.
template <std::size_t Count>
constexpr std::array<Code, Count> AssignCodes(const std::array<int, Count>& lengths)
{
    constexpr int LongestCode = 13;
    std::array<Code, Count> assigned;
    std::uint32_t next = 0;
    for (int length = 1; length <= LongestCode; ++length, next <<= 1) {
        for (std::size_t symbol = 0; symbol < Count; ++symbol) {
            if (lengths[symbol] != length)
                continue;
            for (int bit = length - 1; bit >= 0; --bit)
                assigned[symbol] = assigned[symbol].FollowedBy({~next >> bit & 1, 1});
            ++next;
        }
    }
    return assigned;
}

// clang-format off
inline constexpr auto Lengths = AssignCodes<16>({2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7});
inline constexpr std::array LengthBases{3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
inline constexpr std::array LengthExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

inline constexpr auto Distances = AssignCodes<DistanceSymbols>({
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
});

inline constexpr auto Literals = AssignCodes<256>({
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
});
// clang-format on

} // namespace codes
