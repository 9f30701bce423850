#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/tween/tween.h"

/// Owns the playing tweens and advances them once a frame, oldest first.
class TweenRunner {
 public:
  template <class T>
  T& Play(std::shared_ptr<T> tween) {
    return static_cast<T&>(*m_tweens.emplace_back(std::move(tween)));
  }
  std::shared_ptr<Tween> Share(const Tween& tween) const;
  void Advance();

  /// Each calls `operation` on the tweens that match, and counts them.
  int ForId(std::string_view id, void (Tween::*operation)());
  int ForTarget(const SceneObject& target, void (Tween::*operation)());
  int ForTargetsWithin(std::span<const SceneObject* const> roots, void (Tween::*operation)());

 private:
  int ForMatches(const auto& matches, void (Tween::*operation)());
  void ListWithin(const SceneObject& root);

  std::vector<std::shared_ptr<Tween>> m_tweens;
  /// The roots and all below them, sorted, while ForTargetsWithin runs.
  std::vector<const SceneObject*> m_within;
};
