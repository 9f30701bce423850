#pragma once

#include <functional>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"

/// Plays one of its named states at a time. The first state added is the default, to which it returns when disabled.
class Animator : public Component {
 public:
  struct State {
    std::string name;
    /// Seconds.
    float length = 1;
    bool loops = false;
    /// Poses the objects for a time from 0 to 1. May be empty.
    std::function<void(float)> pose;
  };

  void AddState(State state) { m_states.push_back(std::move(state)); }

  /// Throws when there is no state of that name.
  void Play(std::string_view name, float normalizedTime = 0);
  /// Unreached: the game never runs this.
  bool IsInState(std::string_view name) const { return !m_states.empty() && m_states[m_current].name == name; }
  /// Lengths played of the current state; it goes on past 1.
  float NormalizedTime() const { return m_normalizedTime; }
  float StateLength() const { return m_states[m_current].length; }

  void SetSpeed(float speed) { m_speed = speed; }
  /// Keeps it playing whatever the time scale is.
  void UseRealTime() { m_usesRealTime = true; }

  void OnEnable() override { Pose(); }
  void OnDisable() override;
  void Update() override;

 private:
  void Pose() const;

  List<State> m_states;
  int m_current = 0;
  float m_normalizedTime = 0;
  float m_speed = 1;
  bool m_usesRealTime = false;
};
