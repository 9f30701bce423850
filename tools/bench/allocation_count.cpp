#include "bench/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t g_count = 0;

}  // namespace

int64_t AllocationCount() { return g_count; }

// The array and non-throwing forms end up in these.

void* operator new(size_t size) {
  ++g_count;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
