#include "os/ByteSearch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
/// The two bytes of the part that are compared first at every place. The ends of a word search's part are spaces, so
/// the bytes just within them are compared, which fewer places hold.
struct Probes {
    qsizetype first = 0;
    qsizetype second = 0;
};

Probes ChooseProbes(qsizetype length)
{
    return {length >= 3 ? 1 : 0, length >= 4 ? length - 2 : length - 1};
}

/// Place by place, for a text too short for a block.
bool ContainsFrom(const char* text, qsizetype size, const char* part, qsizetype length)
{
    for (qsizetype place = 0; place + length <= size; ++place) {
        if (text[place] == part[0] && std::memcmp(text + place, part, static_cast<std::size_t>(length)) == 0)
            return true;
    }
    return false;
}
#endif

} // namespace

bool ContainsBytes(QByteArrayView text, QByteArrayView part)
{
    const qsizetype size = text.size();
    const qsizetype length = part.size();
    if (length == 0)
        return true;
    if (length > size)
        return false;
    if (length == 1)
        return std::memchr(text.data(), part.front(), static_cast<std::size_t>(size)) != nullptr;

    const char* bytes = text.data();
    const char* wanted = part.data();
#if defined(__SSE2__)
    // Sixteen places at a time: a place is a candidate where both probes match, and only candidates are compared whole.
    // The last block ends at the text's end, and takes over the places that the one before it has not tested.
    constexpr qsizetype Block = 16;
    const Probes probes = ChooseProbes(length);
    const qsizetype lastBlock = size - probes.second - Block;
    if (lastBlock >= 0) {
        const __m128i first = _mm_set1_epi8(wanted[probes.first]);
        const __m128i second = _mm_set1_epi8(wanted[probes.second]);
        for (qsizetype place = 0;; place = std::min(place + Block, lastBlock)) {
            const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + place + probes.first));
            const __m128i atSecond = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + place + probes.second));
            auto candidates = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atSecond, second))));
            while (candidates != 0) {
                const qsizetype candidate = place + __builtin_ctz(candidates);
                if (candidate + length > size)
                    return false;
                if (std::memcmp(bytes + candidate, wanted, static_cast<std::size_t>(length)) == 0)
                    return true;
                candidates &= candidates - 1;
            }
            if (place == lastBlock)
                return false;
        }
    }
    return ContainsFrom(bytes, size, wanted, length);
#else
    return memmem(bytes, static_cast<std::size_t>(size), wanted, static_cast<std::size_t>(length)) != nullptr;
#endif
}
