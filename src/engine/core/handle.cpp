#include "engine/core/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace {

/// The generation counters. Like the heap, they outlive every `App`, so that a handle can be tested at any time.
struct SlotPool {
  std::deque<uint32_t> slots;
  std::vector<uint32_t*> idle;
};

SlotPool g_pool;

}  // namespace

Tracked::Tracked() {
  if (g_pool.idle.empty()) {
    m_slot = &g_pool.slots.emplace_back(0);
    return;
  }
  m_slot = g_pool.idle.back();
  g_pool.idle.pop_back();
}

Tracked::~Tracked() {
  ExpireHandles();
  g_pool.idle.push_back(m_slot);
}

void ThrowDeadHandle(const std::type_info& pointerType) {
  throw std::logic_error("Use of a " + TypeName(pointerType) + " that is unset or destroyed");
}
