#include "platform/large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

bool KeepLargeBlocksApart() {
#ifdef __GLIBC__
  // The allocator's own starting bound, held fixed.
  constexpr int kLeastMappedBytes = 128 * 1024;
  return mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes) == 1;
#else
  return true;
#endif
}
