/*
 * Expands an imploded stream piece by piece. BitReader draws bytes from the source and hands out
 * bits, ExpandItems turns them into literals and copies, and OutputWindow collects the result and
 * passes it to the sink whenever it fills up. The window keeps the latest 4096 bytes after each
 * flush, because later copies may reach back to them. A source or sink that stops ends the work
 * with Stopped.
 */
#include "implode/Implode.h"

#include "implode/Codes.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace codes;

namespace {

constexpr int InputSize = 64 * 1024;
constexpr int OutputSize = 256 * 1024;

/// The symbol for every pattern of the next `Bits` bits. The codes are complete, so each pattern has one.
template <int Bits>
struct DecodingTable {
    struct Entry {
        std::uint8_t symbol = 0;
        std::uint8_t length = 0;
    };

    constexpr explicit DecodingTable(std::span<const Code> symbols)
    {
        for (std::size_t symbol = 0; symbol < symbols.size(); ++symbol) {
            const Code code = symbols[symbol];
            // A code sits in the low bits of the pattern, so it fills every entry that ends in it.
            // The first length code is 11 in binary, two bits long, and takes entries 3, 7, 11 and
            // so on up to 127.
            for (std::size_t pattern = code.bits; pattern < entries.size(); pattern += 1u << code.length)
                entries[pattern] = {std::uint8_t(symbol), std::uint8_t(code.length)};
        }
    }

    std::array<Entry, 1 << Bits> entries;
};

// Each width is the length of the longest code in its set, so that one lookup decodes any symbol.
constexpr DecodingTable<13> LiteralTable(Literals);
constexpr DecodingTable<7> LengthTable(Lengths);
constexpr DecodingTable<8> DistanceTable(Distances);

/// Past the end of its source it gives zeros, and remembers that it did.
class BitReader {
public:
    explicit BitReader(const ByteSource& source)
        : m_source(source)
        , m_buffer(InputSize)
    {
    }

    /// Makes sure of enough bits for any one item.
    void Refill()
    {
        // The longest item is a copy: 1 flag bit, 7 and 8 bits for the length, 8 and 6 for the
        // distance. A literal takes 14 bits at most.
        constexpr int LongestItem = 30;
        // A byte is added only while at most 56 bits are held, so it always fits into the 64.
        constexpr int Room = 64 - BitsPerByte;
        if (m_count >= LongestItem)
            return;
        for (; m_count <= Room && (m_next < m_end || Fetch()); m_count += BitsPerByte)
            m_bits |= std::uint64_t{m_buffer[m_next++]} << m_count;
    }

    int Read(int count)
    {
        const int value = Peek(count);
        m_bits >>= count;
        m_count -= count;
        return value;
    }

    template <int Bits>
    int Decode(const DecodingTable<Bits>& table)
    {
        // The lookup may see more bits than are left, with zeros in their place. Only the length
        // of the code found is consumed, so a short code at the very end is no overrun.
        const auto entry = table.entries[Peek(Bits)];
        Read(entry.length);
        return entry.symbol;
    }

    bool IsOverrun() const { return m_count < 0; }
    bool WasStopped() const { return m_stopped; }
    bool HasWholeByte() const { return m_count >= BitsPerByte; }

private:
    int Peek(int count) const { return m_bits & ((1u << count) - 1); }

    bool Fetch()
    {
        if (m_exhausted)
            return false;
        const std::optional<std::size_t> count = m_source(m_buffer);
        // No value means that the source stopped, and a count of 0 that it ended. Either way
        // m_exhausted keeps it from being asked again.
        m_stopped = !count;
        m_next = 0;
        m_end = count.value_or(0);
        m_exhausted = m_end == 0;
        return !m_exhausted;
    }

    const ByteSource& m_source;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    std::uint64_t m_bits = 0;
    int m_count = 0;
    bool m_exhausted = false;
    bool m_stopped = false;
};

/// The expanded bytes that the sink has not yet had, after the dictionary that they may copy from.
class OutputWindow {
public:
    // The extra room takes the item that crosses OutputSize: IsFull is checked before each item,
    // and none adds more than LongestCopy bytes.
    explicit OutputWindow(const ByteSink& sink)
        : m_sink(sink)
        , m_bytes(OutputSize + LongestCopy)
    {
    }

    void Put(std::uint8_t byte) { m_bytes[m_size++] = byte; }

    /// Returns false for a copy that reaches before the first byte.
    bool Copy(int length, int distance)
    {
        if (distance > m_size)
            return false;
        std::uint8_t* to = &m_bytes[m_size];
        if (distance >= length) {
            std::memcpy(to, to - distance, length);
        } else {
            // The ranges overlap, so the copy must run forward byte by byte and read what it has
            // just written. After "ab", distance 2 and length 5 give "ababa".
            for (int index = 0; index < length; ++index)
                to[index] = to[index - distance];
        }
        m_size += length;
        return true;
    }

    bool IsFull() const { return m_size >= OutputSize; }

    bool Flush()
    {
        // The bytes before m_flushed are dictionary that the sink already had.
        const bool taken = m_sink(std::span(m_bytes).subspan(m_flushed, m_size - m_flushed));
        const int kept = std::min(m_size, LargestDictionary);
        std::shift_left(m_bytes.begin(), m_bytes.begin() + m_size, m_size - kept);
        m_size = m_flushed = kept;
        return taken;
    }

private:
    const ByteSink& m_sink;
    std::vector<std::uint8_t> m_bytes;
    int m_size = 0;
    int m_flushed = 0;
};

CodecStatus ExpandItems(BitReader& in, OutputWindow& out, LiteralCoding literals, int dictionaryBits)
{
    // The check comes before Refill, which cannot shift by a negative count. It also catches a
    // source that ended within the previous item.
    while (!in.IsOverrun()) {
        if (out.IsFull() && !out.Flush())
            return CodecStatus::Stopped;
        in.Refill();
        if (in.Read(1) == 0) {
            out.Put(literals == LiteralCoding::Coded ? in.Decode(LiteralTable) : in.Read(BitsPerByte));
            continue;
        }
        const int lengthSymbol = in.Decode(LengthTable);
        // Symbol 8 has base 10 and one extra bit, giving 10 or 11. The symbol is decoded in a
        // statement of its own, because both steps advance the reader and C++ leaves the order of
        // the operands of + open.
        const int length = LengthBases[lengthSymbol] + in.Read(LengthExtraBits[lengthSymbol]);
        if (length == EndOfStream)
            return in.IsOverrun() ? CodecStatus::Damaged : CodecStatus::Ok;
        const int plainBits = PlainDistanceBits(length, dictionaryBits);
        const int distanceSymbol = in.Decode(DistanceTable);
        // Symbol 3 with six plain bits of value 5 gives 3 * 64 + 5 + 1 = 198. The 1 makes the
        // nearest distance the last byte written.
        if (!out.Copy(length, (distanceSymbol << plainBits) + in.Read(plainBits) + 1))
            break;
    }
    return CodecStatus::Damaged;
}

CodecStatus ExpandStream(BitReader& in, OutputWindow& out)
{
    in.Refill();
    const auto literals = LiteralCoding(in.Read(BitsPerByte));
    const auto dictionary = DictionarySize(in.Read(BitsPerByte));
    if (literals > LiteralCoding::Coded || dictionary < DictionarySize::Bytes1024 ||
        dictionary > DictionarySize::Bytes4096)
        return CodecStatus::Damaged;

    if (const CodecStatus status = ExpandItems(in, out, literals, int(dictionary)); status != CodecStatus::Ok)
        return status;
    if (!out.Flush())
        return CodecStatus::Stopped;
    // Fewer than eight bits left over are the padding of the last byte; a whole byte means that
    // the source goes on after the end of the stream.
    in.Refill();
    return in.HasWholeByte() ? CodecStatus::TrailingBytes : CodecStatus::Ok;
}

} // namespace

CodecStatus Explode(const ByteSource& source, const ByteSink& sink)
{
    BitReader in(source);
    OutputWindow out(sink);
    const CodecStatus status = ExpandStream(in, out);
    // A stopped source looks like a truncated stream to the decoder, so this outranks the Damaged
    // that it would report.
    return in.WasStopped() ? CodecStatus::Stopped : status;
}
