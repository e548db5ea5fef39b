#include "os/Allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <malloc.h>

namespace {

constexpr std::size_t Mebibyte = 1024 * 1024;

/// A block written through, which no compiler may leave out.
void* Allocate(std::size_t size)
{
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

std::size_t MappedBytes()
{
    return mallinfo2().hblkhd;
}

bool UnderSanitizer()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// The list of a view that closes is such a block; the next lists, of any size, must not settle in the heap's holes.
TEST(Allocator, LargeBlocksStayInMappingsOfTheirOwnAfterALargerOneIsFreed)
{
    if (UnderSanitizer())
        GTEST_SKIP() << "the sanitizer has an allocator of its own";
    Allocator::KeepLargeBlocksApart();
    std::free(Allocate(16 * Mebibyte));
    const std::size_t before = MappedBytes();
    void* block = Allocate(Mebibyte);
    EXPECT_GE(MappedBytes(), before + Mebibyte);
    std::free(block);
    EXPECT_EQ(MappedBytes(), before);
}

} // namespace
