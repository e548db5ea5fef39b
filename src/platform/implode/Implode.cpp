/*
 * Compresses a byte stream into one bit stream: two header bytes, a code for each literal or copy,
 * and an end mark. Run fills a buffer block by block and keeps the tail of the old data in front
 * of the new, so copies can reach back across a block's start. WriteBlock takes the MatchFinder's
 * match or a single literal at each position, without looking ahead. BitWriter carries an
 * unfinished byte from one block to the next.
 */
#include "implode/Implode.h"

#include "implode/Codes.h"
#include "implode/MatchFinder.h"

#include <algorithm>

using namespace codes;

namespace {

constexpr int BlockSize = 256 * 1024;
constexpr Code LiteralFlag{0, 1};
constexpr Code CopyFlag{1, 1};

/// For each length, the flag of a copy with the length's code and extra bits.
constexpr auto CopyStarts = [] {
    std::array<Code, EndOfStream + 1> starts;
    for (std::size_t symbol = 0; symbol < Lengths.size(); ++symbol) {
        const int extraBits = LengthExtraBits[symbol];
        for (std::uint32_t extra = 0; extra < 1u << extraBits; ++extra)
            starts[LengthBases[symbol] + extra] = CopyFlag.FollowedBy(Lengths[symbol]).FollowedBy({extra, extraBits});
    }
    return starts;
}();

class BitWriter {
public:
    void Write(Code code)
    {
        // New bits go above the ones still waiting, so a byte fills from its lowest bit. Fewer
        // than eight are left after each call: three waiting bits and an eight-bit code give one
        // byte and leave three.
        m_pending |= std::uint64_t{code.bits} << m_pendingCount;
        for (m_pendingCount += code.length; m_pendingCount >= BitsPerByte; m_pendingCount -= BitsPerByte) {
            m_bytes.push_back(std::uint8_t(m_pending));
            m_pending >>= BitsPerByte;
        }
    }

    void FillLastByte() { Write({0, (BitsPerByte - m_pendingCount) % BitsPerByte}); }

    /// Hands over the bytes that are complete.
    bool Flush(const ByteSink& sink)
    {
        const bool taken = sink(m_bytes);
        m_bytes.clear();
        return taken;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_pending = 0;
    int m_pendingCount = 0;
};

class Imploder {
public:
    Imploder(LiteralCoding literals, DictionarySize dictionary)
        : m_literals(literals)
        , m_dictionaryBits(int(dictionary))
        , m_finder(DistanceSymbols << m_dictionaryBits)
    {
    }

    CodecStatus Run(const ByteSource& source, const ByteSink& sink);

private:
    void WriteBlock(std::span<const std::uint8_t> data, int start);
    Code LiteralCode(std::uint8_t byte) const;
    Code CopyCode(Match match) const;
    bool IsWorthCopying(Match match, const std::uint8_t* bytes) const;

    LiteralCoding m_literals;
    // Has to stand before m_finder, whose constructor argument is computed from it: members are
    // initialised in the order of their declaration.
    int m_dictionaryBits;
    MatchFinder m_finder;
    BitWriter m_out;
};

CodecStatus Imploder::Run(const ByteSource& source, const ByteSink& sink)
{
    m_out.Write({std::uint32_t(m_literals), BitsPerByte});
    m_out.Write({std::uint32_t(m_dictionaryBits), BitsPerByte});

    // Each block follows the end of the data before it, which is its first dictionary.
    std::vector<std::uint8_t> buffer(LargestDictionary + BlockSize);
    for (std::size_t kept = 0;;) {
        // At most LargestDictionary bytes are kept, so at least BlockSize are free here, and a
        // count of 0 can only mean the end.
        const std::optional<std::size_t> count = source(std::span(buffer).subspan(kept));
        if (!count)
            return CodecStatus::Stopped;
        if (*count == 0)
            break;
        const std::span data = std::span(buffer).first(kept + *count);
        WriteBlock(data, kept);
        if (!m_out.Flush(sink))
            return CodecStatus::Stopped;
        kept = std::min<std::size_t>(data.size(), LargestDictionary);
        std::shift_left(data.begin(), data.end(), data.size() - kept);
    }
    m_out.Write(CopyStarts[EndOfStream]);
    m_out.FillLastByte();
    return m_out.Flush(sink) ? CodecStatus::Ok : CodecStatus::Stopped;
}

void Imploder::WriteBlock(std::span<const std::uint8_t> data, int start)
{
    // Shifting the buffer gave the kept bytes new positions, so the old ones are forgotten. The
    // first LearnUpTo then learns the kept bytes again.
    m_finder.Start(data);
    for (int position = start; position < int(data.size());) {
        m_finder.LearnUpTo(position);
        const Match match = m_finder.Find(position);
        if (IsWorthCopying(match, &data[position])) {
            m_out.Write(CopyCode(match));
            position += match.length;
        } else {
            m_out.Write(LiteralCode(data[position]));
            ++position;
        }
    }
}

Code Imploder::LiteralCode(std::uint8_t byte) const
{
    return LiteralFlag.FollowedBy(m_literals == LiteralCoding::Coded ? Literals[byte] : Code{byte, BitsPerByte});
}

Code Imploder::CopyCode(Match match) const
{
    const int plainBits = PlainDistanceBits(match.length, m_dictionaryBits);
    // Distances start at 1, so one less is stored. With six plain bits, distance 100 becomes 99:
    // symbol 1 and low bits 35, as 1 * 64 + 35 = 99.
    const std::uint32_t back = match.distance - 1;
    const Code lowBits{back & ((1u << plainBits) - 1), plainBits};
    return CopyStarts[match.length].FollowedBy(Distances[back >> plainBits]).FollowedBy(lowBits);
}

bool Imploder::IsWorthCopying(Match match, const std::uint8_t* bytes) const
{
    if (match.length != ShortestCopy)
        return match.length > 0;
    // The shortest copy can cost more bits than its two literals. Plain literals take 18 bits
    // together, so such a copy has to fit in 17; a tie goes to the literals.
    return CopyCode(match).length < LiteralCode(bytes[0]).length + LiteralCode(bytes[1]).length;
}

} // namespace

CodecStatus Implode(const ByteSource& source, const ByteSink& sink, LiteralCoding literals, DictionarySize dictionary)
{
    return Imploder(literals, dictionary).Run(source, sink);
}
