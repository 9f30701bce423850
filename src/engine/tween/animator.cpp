#include "engine/tween/animator.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find(m_states, name, &State::name);
  if (state == m_states.end()) throw std::out_of_range(fmt::format("{} has no state {}", Object().Path(), name));
  Enter(static_cast<int>(state - m_states.begin()));
}

void Animator::OnEnable() {
  if (!m_states.empty()) Enter(0);
}

void Animator::Update() {
  if (m_states.empty()) return;
  const bool settled = !m_states[m_current].loops && m_normalizedTime >= 1;
  const float seconds = m_usesRealTime ? Time::RealDeltaTime() : Time::DeltaTime();
  m_normalizedTime += seconds * m_speed / std::max(StateLength(), 1e-3F);
  if (!settled) Pose();
}

void Animator::Enter(int index) {
  m_current = index;
  m_normalizedTime = 0;
  Pose();
}

void Animator::Pose() const {
  const State& state = m_states[m_current];
  if (state.pose) state.pose(state.loops ? std::fmod(m_normalizedTime, 1.F) : Clamp01(m_normalizedTime));
}
