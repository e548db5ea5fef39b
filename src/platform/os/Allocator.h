// How the program's memory allocator gives memory back to the system.
#pragma once

namespace Allocator {

/// Has every large block come from a mapping of its own, which goes back to the system when the block is freed.
/// Call it at the start, before the program allocates much.
void KeepLargeBlocksApart();

} // namespace Allocator
