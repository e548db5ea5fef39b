// The compression of archive members: copies out of a sliding dictionary, and fixed Huffman codes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

/// Fills part of the buffer and gives the count: 0 at the end of the data, and nothing to stop the work.
using ByteSource = std::function<std::optional<std::size_t>(std::span<std::uint8_t> buffer)>;
/// Returns false to stop the work.
using ByteSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

/// Coded literals suit text; plain ones take eight bits each.
enum class LiteralCoding { Plain = 0, Coded = 1 };
/// The value is the number of low distance bits that are written plainly.
enum class DictionarySize { Bytes1024 = 4, Bytes2048 = 5, Bytes4096 = 6 };

enum class [[nodiscard]] CodecStatus{
    Ok,
    /// By the source or the sink.
    Stopped,
    /// The stream breaks the format, or ends before its end mark.
    Damaged,
    /// The source has bytes left after the end mark.
    TrailingBytes,
};

/// Both work in a fixed amount of memory, whatever the size of the data.
CodecStatus Implode(const ByteSource& source, const ByteSink& sink, LiteralCoding literals = LiteralCoding::Coded,
                    DictionarySize dictionary = DictionarySize::Bytes4096);
CodecStatus Explode(const ByteSource& source, const ByteSink& sink);
