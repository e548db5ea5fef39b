// How fast, and how far, the archive codec compresses a database.
#include "harness/Bench.h"
#include "implode/Implode.h"
#include "os/Files.h"

namespace {

constexpr int Runs = 3;

// Runs a codec from memory to memory. The view is passed by value and shrinks as the codec reads,
// so the caller's data stays whole and each run starts from its first byte.
void Convert(QByteArrayView from, QByteArray& to, const std::function<CodecStatus(ByteSource, ByteSink)>& codec)
{
    const auto source = [&from](std::span<std::uint8_t> buffer) {
        // Once the input is used up this is 0, which tells the codec that no more follows.
        const std::size_t count = std::min<std::size_t>(buffer.size(), from.size());
        std::copy_n(from.begin(), count, buffer.begin());
        from = from.sliced(count);
        return count;
    };
    const auto sink = [&to](std::span<const std::uint8_t> bytes) {
        to.append(QByteArrayView(bytes.data(), bytes.size()));
        return true;
    };
    // The sink only appends, so the output of the run before has to go first.
    to.resize(0);
    Require(codec(source, sink) == CodecStatus::Ok, "running the codec");
}

void MeasureCodec()
{
    const QString snapshot = SamplePath(LargeSample) + ".snapshot";
    Require(OpenSample(LargeSample)->WriteSnapshot(snapshot));
    const Fallible<QByteArray> plain = ReadFile(snapshot);
    Require(plain.Status());
    // Kilobytes per millisecond are megabytes per second: 5,000 kB in 100 ms is 50 MB/s.
    const double kilobytes = plain->size() / 1000.0;

    QByteArray stream;
    QByteArray expanded;
    const auto implode = [](const ByteSource& source, const ByteSink& sink) { return Implode(source, sink); };
    Report("implode.compress", kilobytes / CpuMilliseconds([&] { Convert(*plain, stream, implode); }, Runs), "MB/s");
    // Expands the stream that the line above left behind, so the two cannot change places.
    Report("implode.expand", kilobytes / CpuMilliseconds([&] { Convert(stream, expanded, Explode); }, Runs), "MB/s");
    Require(expanded == *plain, "expanding to the same bytes");
    Report("implode.size", 100.0 * stream.size() / plain->size(), "%");
}

const Benchmark codec("implode", MeasureCodec);

} // namespace
