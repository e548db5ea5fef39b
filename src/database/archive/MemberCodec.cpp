/*
 * Connects the codec's callbacks to two files. A Transfer feeds it input, takes its output, and
 * remembers why a callback refused, since the codec reports only that it was stopped. Both
 * directions take the checksum of the expanded bytes, so ImplodeFile adds to it when reading and
 * ExplodeMember when writing.
 */
#include "database/archive/MemberCodec.h"

#include "implode/Implode.h"
#include "os/Files.h"

#include <QFileDevice>

#include <zlib.h>

namespace {

class Transfer {
public:
    Transfer(QFileDevice& from, qint64 length, QFileDevice& to, const ReadObserver& observer)
        : m_from(from)
        , m_remaining(length)
        , m_to(to)
        , m_observer(observer)
    {
    }

    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer)
    {
        // The limit keeps a read inside its own member, as others may follow in the archive. With
        // 1000 bytes left and a buffer of 4096, it asks for 1000, and the next call returns 0 for
        // the end of the input.
        const qint64 wanted = std::min<qint64>(buffer.size(), m_remaining);
        const qint64 count = m_from.read(reinterpret_cast<char*>(buffer.data()), wanted);
        // The remaining bytes are expected to be there, so a short read is a failure and the
        // observer is not told of it.
        if (count != wanted)
            m_failure = Result::ReadFailed;
        else if (!m_observer(count))
            m_failure = Result::Cancelled;
        m_remaining -= count;
        return m_failure == Result::Ok ? std::optional<std::size_t>(count) : std::nullopt;
    }

    bool Write(std::span<const std::uint8_t> bytes)
    {
        // Writes are buffered, so the flush brings out an error such as a full disk here, while it
        // can still stop the codec.
        if (m_to.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != std::ssize(bytes) || !m_to.flush())
            m_failure = FileFailure(m_to);
        return m_failure == Result::Ok;
    }

    // Each piece continues from the previous value, so the result does not depend on how the data
    // is divided.
    void AddToCrc(std::span<const std::uint8_t> bytes) { m_crc = crc32_z(m_crc, bytes.data(), bytes.size()); }

    Fallible<quint32> Outcome(CodecStatus status) const
    {
        if (status == CodecStatus::Ok)
            return m_crc;
        // Stopped means that Read or Write refused, and either has set m_failure by then.
        if (status == CodecStatus::Stopped)
            return m_failure;
        return status == CodecStatus::TrailingBytes ? Result::TooLong : Result::Damaged;
    }

private:
    QFileDevice& m_from;
    qint64 m_remaining;
    QFileDevice& m_to;
    // Only a reference is held, so the observer must outlive the transfer.
    const ReadObserver& m_observer;
    Result m_failure = Result::Ok;
    quint32 m_crc = 0;
};

} // namespace

Fallible<quint32> ImplodeFile(QFileDevice& source, QFileDevice& archive, const ReadObserver& observer)
{
    Transfer transfer(source, source.size(), archive, observer);
    const auto read = [&transfer](std::span<std::uint8_t> buffer) {
        const std::optional<std::size_t> count = transfer.Read(buffer);
        // A failed read has no count and adds nothing.
        transfer.AddToCrc(buffer.first(count.value_or(0)));
        return count;
    };
    return transfer.Outcome(Implode(read, std::bind_front(&Transfer::Write, &transfer)));
}

Fallible<quint32> ExplodeMember(QFileDevice& archive, qint64 compressedLength, QFileDevice& target,
                                const ReadObserver& observer)
{
    Transfer transfer(archive, compressedLength, target, observer);
    // An empty member has no stream to expand: the codec is not run, nothing is written, and the
    // checksum is 0.
    if (compressedLength == 0)
        return transfer.Outcome(CodecStatus::Ok);
    const auto write = [&transfer](std::span<const std::uint8_t> bytes) {
        transfer.AddToCrc(bytes);
        return transfer.Write(bytes);
    };
    return transfer.Outcome(Explode(std::bind_front(&Transfer::Read, &transfer), write));
}
