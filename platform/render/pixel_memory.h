#pragma once
// Pictures and text textures come and go in blocks of hundreds of kilobytes to megabytes as
// panels are shown and hidden. The C library's allocator by default raises its threshold for
// serving large blocks from their own mappings each time such a block is freed, after which they
// come from the heap, where a few live blocks keep the freed ones around them resident: memory
// climbed with every panel switch. With a fixed threshold every large block goes back to the
// system when freed. The cache of rendered texts is also held to what re-showing a panel needs:
// the labels on screen hold their own textures. At 8 MiB it still keeps about as many panel
// switches from rendering again as twice that did (a fifth of the texts shown are found there
// either way: most that change, change), for 8 MiB less resident. Call once, at start.
#include <cstddef>

namespace vg {

inline constexpr std::size_t TEXT_CACHE_BYTES = 8u << 20;

void ReturnFreedPixelMemory();

}  // namespace vg
