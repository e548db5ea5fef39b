/*
 * Keeps, for the current block, the latest position of each byte pair and a chain of earlier
 * positions for each hash of three bytes. LearnUpTo adds positions and Find reads them, so a
 * caller learns up to a position before it asks about it. Find follows the chain first and falls
 * back to the pair table, which holds one candidate for each pair.
 */
#include "implode/MatchFinder.h"

#include "implode/Codes.h"

#include <algorithm>
#include <cstring>

using namespace codes;

namespace {

constexpr int TripleLength = 3;
constexpr int HashBits = 14;
/// More candidates gain little in size and cost much in time.
constexpr int MaxCandidates = 12;
/// Out of every dictionary's reach.
constexpr int Nowhere = -2 * LargestDictionary;
constexpr int PairReach = DistanceSymbols << PlainDistanceBits(ShortestCopy, 0);

std::uint32_t PairAt(const std::uint8_t* bytes)
{
    return bytes[0] | bytes[1] << BitsPerByte;
}

std::uint32_t TripleHashAt(const std::uint8_t* bytes)
{
    constexpr std::uint32_t GoldenRatio = 0x9E3779B1;
    // The top 14 bits of the product are the index. Different triples can share a hash, so
    // FindLong still compares the bytes.
    return (PairAt(bytes) | bytes[2] << 2 * BitsPerByte) * GoldenRatio >> (32 - HashBits);
}

int CommonLength(const std::uint8_t* a, const std::uint8_t* b, int longest)
{
    constexpr int Word = sizeof(std::uint64_t);
    int length = 0;
    while (length + Word <= longest && std::memcmp(a + length, b + length, Word) == 0)
        length += Word;
    while (length < longest && a[length] == b[length])
        ++length;
    return length;
}

} // namespace

MatchFinder::MatchFinder(int dictionarySize)
    : m_dictionarySize(dictionarySize)
    , m_earlierTriple(LargestDictionary)
{
}

void MatchFinder::Start(std::span<const std::uint8_t> data)
{
    m_data = data;
    m_learned = 0;
    m_latestPair.assign(1 << 2 * BitsPerByte, Nowhere);
    m_latestTriple.assign(1 << HashBits, Nowhere);
}

void MatchFinder::LearnUpTo(int end)
{
    end = std::min(end, int(m_data.size()) - TripleLength + 1);
    for (int position = m_learned; position < end; ++position) {
        const std::uint8_t* bytes = &m_data[position];
        int& latest = m_latestTriple[TripleHashAt(bytes)];
        // The slot is reused once LargestDictionary more positions are learned, when the old
        // position is out of reach. Start need not clear it, because a chain enters only slots
        // written since then.
        m_earlierTriple[unsigned(position) % LargestDictionary] = latest;
        latest = position;
        m_latestPair[PairAt(bytes)] = position;
    }
    m_learned = std::max(m_learned, end);
}

Match MatchFinder::Find(int position) const
{
    const int longest = std::min(int(m_data.size()) - position, LongestCopy);
    if (longest < TripleLength)
        return {};
    if (const Match match = FindLong(position, longest); match.length > 0)
        return match;
    // The pair itself is the index, so its bytes need no comparison. A pair not seen yet holds
    // Nowhere, which lies beyond PairReach.
    const int distance = position - m_latestPair[PairAt(&m_data[position])];
    return distance <= PairReach ? Match{ShortestCopy, distance} : Match{};
}

Match MatchFinder::FindLong(int position, int longest) const
{
    const std::uint8_t* bytes = &m_data[position];
    Match best;
    int toBeat = ShortestCopy;
    int candidate = m_latestTriple[TripleHashAt(bytes)];
    for (int tried = 0; tried < MaxCandidates && position - candidate <= m_dictionarySize && toBeat < longest;
         ++tried) {
        const std::uint8_t* earlier = &m_data[candidate];
        // A candidate that differs here cannot be longer than the best so far. Candidates come
        // nearest first, so among equal lengths the smallest distance stays.
        if (earlier[toBeat] == bytes[toBeat]) {
            if (const int length = CommonLength(earlier, bytes, longest); length > toBeat) {
                best = {length, position - candidate};
                toBeat = length;
            }
        }
        candidate = m_earlierTriple[unsigned(candidate) % LargestDictionary];
    }
    return best;
}
