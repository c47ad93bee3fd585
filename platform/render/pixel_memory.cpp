#include "platform/render/pixel_memory.h"

#include "platform/text/text_engine.h"

#include <cstddef>  // defines __GLIBC__ where it applies
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vg {

void ReturnFreedPixelMemory() {
#if defined(__GLIBC__)
  // A text texture of a short label is below this; a panel's picture or a long text is above.
  constexpr int LARGE_BLOCK = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
  mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK);
#endif
  TextEngine::Instance().SetCacheLimit(TEXT_CACHE_BYTES);
}

}  // namespace vg
