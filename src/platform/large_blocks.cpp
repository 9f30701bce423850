#include "platform/large_blocks.h"

#include <malloc.h>

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
  // The allocator's own starting bound, held fixed.
  constexpr int kLeastMappedBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
}
