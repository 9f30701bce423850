/*
 * Each state is owned by a list in order of adoption and found through a table of plain pointers
 * by type. A state whose constructor gets another is adopted after it, and so destroyed before it.
 */
#include "engine/core/app_states.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

AppStates::AppStates(const Clock& clock, int64_t seed) : m_clock(&clock), m_seed(seed) {
  if (s_current) throw std::logic_error("Only one App may exist at a time");
  s_current = this;
  Get<Log>();  // First, so that it is the last to go.
}

AppStates::~AppStates() {
  DestroyStates();
  s_current = nullptr;
}

void AppStates::DestroyStates() {
  while (!m_states.empty()) {
    const State newest = std::move(m_states.back());
    m_states.pop_back();
    // Cleared before `newest` dies at the end of the pass, so that a destructor looking up its own
    // type finds null.
    m_stateByType[newest.typeIndex] = nullptr;
  }
}

void AppStates::Adopt(size_t typeIndex, std::shared_ptr<void> state) {
  if (typeIndex >= m_stateByType.size()) m_stateByType.resize(s_typeCount);
  m_stateByType[typeIndex] = state.get();
  m_states.push_back({typeIndex, std::move(state)});
}

void AppStates::ThrowNotInstalled(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " is installed");
}
