/*
 * Advances a clock counted in lengths of the current state and passes it to that state's pose
 * function.
 */
#include "engine/tween/animator.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"

void Animator::Play(std::string_view name, float normalizedTime) {
  const auto state = std::ranges::find(m_states, name, &State::name);
  if (state == m_states.end()) throw std::out_of_range(fmt::format("{} has no state {}", Object().Path(), name));
  m_current = static_cast<int>(state - m_states.begin());
  m_normalizedTime = normalizedTime;
  Pose();
}

void Animator::OnDisable() {
  m_current = 0;
  m_normalizedTime = 0;
}

void Animator::Update() {
  if (m_states.empty()) return;
  // Tested before the clock moves, so the frame that crosses the end still poses at exactly 1.
  const bool settled = !m_states[m_current].loops && m_normalizedTime >= 1;
  const float seconds = m_usesRealTime ? Time::RealDeltaTime() : Time::DeltaTime();
  m_normalizedTime += seconds * m_speed / std::max(StateLength(), 1e-3F);
  if (!settled) Pose();
}

void Animator::Pose() const {
  if (m_states.empty()) return;
  const State& state = m_states[m_current];
  // A looping state at 2.25 is posed at 0.25, another one at 1.
  if (state.pose) state.pose(state.loops ? std::fmod(m_normalizedTime, 1.F) : Clamp01(m_normalizedTime));
}
