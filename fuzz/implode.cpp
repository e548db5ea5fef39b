// The codec of archive members: any stream explodes without a fault, and whatever implodes explodes to itself.
#include "implode/Implode.h"
#include "support/Fuzzer.h"

namespace {

ByteSource SourceOf(const QByteArray& bytes)
{
    return [&bytes, next = qsizetype{0}](std::span<std::uint8_t> buffer) mutable {
        const qsizetype count = std::min(qsizetype(buffer.size()), bytes.size() - next);
        std::copy_n(bytes.cbegin() + next, count, buffer.begin());
        next += count;
        return std::size_t(count);
    };
}

ByteSink SinkTo(QByteArray& bytes)
{
    return [&bytes](std::span<const std::uint8_t> more) {
        bytes.append(QByteArrayView(more.data(), more.size()));
        return true;
    };
}

QByteArray Imploded(const QByteArray& plain, LiteralCoding literals, DictionarySize dictionary)
{
    QByteArray stream;
    if (Implode(SourceOf(plain), SinkTo(stream), literals, dictionary) != CodecStatus::Ok)
        FuzzFailure("implode failed");
    return stream;
}

/// The last byte of an input chooses the options of the round trip.
LiteralCoding LiteralsOf(const QByteArray& input)
{
    return input.back() & 1 ? LiteralCoding::Plain : LiteralCoding::Coded;
}

DictionarySize DictionaryOf(const QByteArray& input)
{
    constexpr DictionarySize sizes[] = {DictionarySize::Bytes1024, DictionarySize::Bytes2048,
                                        DictionarySize::Bytes4096};
    return sizes[(quint8(input.back()) >> 1) % 3];
}

} // namespace

std::vector<QByteArray> Seeds()
{
    const QByteArray text = "Meeting with Ann Lee about the budget, then lunch. Meeting with Bo Roe.\r\n";
    QByteArray binary;
    for (int byte = 0; byte < 600; ++byte)
        binary.append(char(byte * 7 % 251));
    return {Imploded(text, LiteralCoding::Coded, DictionarySize::Bytes4096),
            Imploded(text.repeated(40), LiteralCoding::Coded, DictionarySize::Bytes1024),
            Imploded(binary, LiteralCoding::Plain, DictionarySize::Bytes2048),
            Imploded({}, LiteralCoding::Plain, DictionarySize::Bytes4096)};
}

void FuzzOne(const QByteArray& input)
{
    QByteArray plain;
    (void)Explode(SourceOf(input), SinkTo(plain));

    // Imploding sets up its large tables for every input, so only one input in this many takes the round trip.
    constexpr int RoundTripShare = 16;
    if (input.isEmpty() || quint8(input[0]) % RoundTripShare != 0)
        return;

    const QByteArray stream = Imploded(input, LiteralsOf(input), DictionaryOf(input));
    QByteArray back;
    if (Explode(SourceOf(stream), SinkTo(back)) != CodecStatus::Ok || back != input)
        FuzzFailure("an imploded stream does not explode to what was imploded");
}
