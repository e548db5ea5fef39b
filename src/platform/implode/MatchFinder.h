// Finds, for a place in a block of data, an earlier place where the same bytes stand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Match {
    /// 0 when there is none.
    int length = 0;
    int distance = 0;
};

class MatchFinder {
public:
    explicit MatchFinder(int dictionarySize);

    /// Forgets every position. The data has to stay as it is until the next call.
    void Start(std::span<const std::uint8_t> data);
    /// Makes the positions before `end` that are not yet known available for matches.
    void LearnUpTo(int end);
    /// The longest of the few nearest matches among the positions learned.
    Match Find(int position) const;

private:
    Match FindLong(int position, int longest) const;

    int m_dictionarySize;
    std::span<const std::uint8_t> m_data;
    int m_learned = 0;
    /// The latest position of each pair of bytes, and of each hash of three.
    std::vector<int> m_latestPair;
    std::vector<int> m_latestTriple;
    /// For each position in the dictionary, the one before it with the same hash.
    std::vector<int> m_earlierTriple;
};
