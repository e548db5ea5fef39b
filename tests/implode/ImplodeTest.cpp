/*
 * Checks the compressor and its counterpart through the sources and sinks that they work with,
 * here backed by byte arrays. Known streams pin down the format, which round trips alone could
 * not, as both directions might share a mistake. Generated data then covers the modes, the reach
 * of the dictionary and streams cut short. A source returns how many bytes it delivered, zero at
 * the end and no value on failure; a sink returns false to stop.
 */
#include "implode/Implode.h"

#include "support/TestEnvironment.h"

#include <random>

namespace {

/// Hands out the bytes at most `piece` at a time.
ByteSource SourceOf(QByteArray bytes, std::size_t piece = SIZE_MAX)
{
    // The position is kept inside the lambda, which is therefore mutable. Once all bytes are
    // handed out the count is zero, which tells the reader that the data has ended.
    return [bytes, piece, next = std::size_t{0}](std::span<std::uint8_t> buffer) mutable {
        const std::size_t count = std::min<std::size_t>({buffer.size(), piece, std::size_t(bytes.size()) - next});
        std::copy_n(bytes.cbegin() + next, count, buffer.begin());
        next += count;
        return count;
    };
}

ByteSink SinkTo(QByteArray& bytes)
{
    return [&bytes](std::span<const std::uint8_t> more) {
        bytes.append(QByteArrayView(more.data(), more.size()));
        return true;
    };
}

QByteArray Imploded(const QByteArray& plain)
{
    QByteArray stream;
    EXPECT_EQ(Implode(SourceOf(plain), SinkTo(stream)), CodecStatus::Ok);
    return stream;
}

CodecStatus StatusOf(const QByteArray& stream)
{
    QByteArray plain;
    return Explode(SourceOf(stream), SinkTo(plain));
}

/// Random bytes mixed with repeats of every length, from within the dictionaries and just beyond them.
QByteArray MixedData(int size)
{
    // Seeding with the size gives the same data in each run, so a failure can be repeated.
    std::mt19937 random(size);
    QByteArray data;
    while (data.size() < size) {
        data.append(char(random()));
        // The byte appended just before keeps the divisor above zero. Distances reach 4200, a
        // little beyond the largest dictionary of 4096 bytes.
        const int distance = 1 + random() % std::min<int>(data.size(), random() % 2 ? 300 : 4200);
        // Bytes are copied one at a time, so a repeat may be longer than its distance and read
        // what it has just written: distance 1 and count 4 gives a run of one byte.
        for (int count = random() % (random() % 20 ? 5 : 600); count > 0; --count)
            data.append(data.at(data.size() - distance));
    }
    return data.left(size);
}

} // namespace

TEST(Implode, ExpandsKnownStreams)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"00 04 82 24 25 8f 80 7f", "AIAIAIAIAIAIA"},
        {"01 06 7c d9 60 50 bc a3 78 43 d7 0d 3c 1f bb 13 f0 0f", "Lunch at noon. Lunch at noon."},
        {"01 06 0e 73 0f 24 01 80 00 ff 81 80 7f", QByteArray("abab\0", 5) + QByteArray(519, '\xFF')},
    };
    for (const auto& [stream, expected] : cases) {
        QByteArray plain;
        EXPECT_EQ(Explode(SourceOf(QByteArray::fromHex(stream), 1), SinkTo(plain)), CodecStatus::Ok);
        EXPECT_EQ(plain, expected);
    }
}

TEST(Implode, RoundTripsInEveryMode)
{
    using enum DictionarySize;
    for (const int size : {0, 1, 2, 3, 5000, 600'000}) {
        const QByteArray plain = MixedData(size);
        for (const auto& [literals, dictionary] : {std::pair{LiteralCoding::Plain, Bytes1024},
                                                   {LiteralCoding::Coded, Bytes2048},
                                                   {LiteralCoding::Coded, Bytes4096}}) {
            // Pieces of 3001 bytes do not line up with the dictionary sizes, so repeats and codes
            // get split between two reads.
            const std::size_t piece = dictionary == Bytes2048 ? 3001 : SIZE_MAX;
            QByteArray stream;
            QByteArray expanded;
            ASSERT_EQ(Implode(SourceOf(plain, piece), SinkTo(stream), literals, dictionary), CodecStatus::Ok);
            ASSERT_EQ(Explode(SourceOf(stream, piece), SinkTo(expanded)), CodecStatus::Ok);
            // Compared as a plain truth value, so that a failure prints the size and not 600,000
            // bytes.
            EXPECT_TRUE(expanded == plain) << size;
        }
    }
}

TEST(Implode, FindsRepeatsAtTheFarEndOfTheDictionary)
{
    const QByteArray page = MixedData(4096);
    // Each page repeats the one exactly 4096 bytes earlier. The limit is 409,600 / 50 = 8192
    // bytes, two pages' worth, which is out of reach if that farthest distance is not used.
    EXPECT_LT(Imploded(page.repeated(100)).size(), page.size() * 100 / 50);
}

TEST(Implode, RefusesBrokenStreams)
{
    const QByteArray stream = Imploded(MixedData(300));
    // Every proper prefix, the empty one included, lacks the end of the stream and must not pass
    // for complete.
    for (int size = 0; size < stream.size(); ++size)
        EXPECT_EQ(StatusOf(stream.left(size)), CodecStatus::Damaged) << size;
    EXPECT_EQ(StatusOf(stream + '\0'), CodecStatus::TrailingBytes);

    const char* copyBeforeStart = "00 04 1f 10 f0 0f";
    for (const char* broken : {"02 04 01 ff", "00 03 01 ff", "00 07 01 ff", copyBeforeStart})
        EXPECT_EQ(StatusOf(QByteArray::fromHex(broken)), CodecStatus::Damaged) << broken;
}

TEST(Implode, StopsWhenTheSourceOrTheSinkDoes)
{
    const ByteSource failingSource = [](auto) { return std::nullopt; };
    const ByteSink failingSink = [](auto) { return false; };
    QByteArray bytes;
    EXPECT_EQ(Implode(failingSource, SinkTo(bytes)), CodecStatus::Stopped);
    EXPECT_EQ(Implode(SourceOf("text"), failingSink), CodecStatus::Stopped);
    EXPECT_EQ(Explode(failingSource, SinkTo(bytes)), CodecStatus::Stopped);
    EXPECT_EQ(Explode(SourceOf(Imploded("text")), failingSink), CodecStatus::Stopped);
}
