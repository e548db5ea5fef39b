#include "os/Allocator.h"

#include <malloc.h>

namespace {

/// The C library's own first threshold. Left to itself, the library raises it to the size of every mapped block
/// that is freed, up to 32 MiB: once a list of a million ids has been freed, the next lists of up to that size come
/// from the heap, and the holes that they leave there when their views close stay resident, since only the top of a
/// heap is given back. A session that opens and closes the views of a large file then grows by tens of MiB that
/// nothing uses. A threshold that is set stays where it is.
constexpr int LargeBlockBytes = 128 * 1024;

} // namespace

void Allocator::KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}
