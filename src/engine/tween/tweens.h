#pragma once

#include <span>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/tween/tween.h"

// Each tween starts from the value that its property has when its delay is over.

Tween& NewTween(SceneObject& target, float duration, Tween::Begin begin);
Sequence& NewSequence(SceneObject& target);

/// Any property of `target` or of its components: `get` reads it, `set` writes it.
template <class Value, class Get, class Set>
Tween& TweenProperty(SceneObject& target, Value to, float duration, Get get, Set set) {
  return NewTween(target, duration, [=]() -> Tween::Apply {
    return [set, to, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}

Tween& TweenFloat(SceneObject& target, float from, float to, float duration, std::function<void(float)> set);
/// Changes nothing; for its callbacks.
/// Unreached: the game never runs this.
Tween& TweenWait(SceneObject& target, float duration);

Tween& TweenPosition(SceneObject& target, Vec2 to, float duration);
Tween& TweenLocalPosition(SceneObject& target, Vec2 to, float duration);
Tween& TweenAnchoredPosition(SceneObject& target, Vec2 to, float duration);

/// The same along one axis, leaving the other alone.
enum class Axis { X, Y };
Tween& TweenPosition(SceneObject& target, Axis axis, float to, float duration);
Tween& TweenLocalPosition(SceneObject& target, Axis axis, float to, float duration);
Tween& TweenAnchoredPosition(SceneObject& target, Axis axis, float to, float duration);

/// Through the world `points` in straight lines, at a speed that only the ease varies.
Tween& TweenPath(SceneObject& target, List<Vec2> points, float duration);

Tween& TweenScale(SceneObject& target, Vec2 to, float duration);
inline Tween& TweenScale(SceneObject& target, float to, float duration) {
  return TweenScale(target, Vec2(to), duration);
}

/// To a local angle, the shorter way round.
/// Unreached: the game never runs this.
Tween& TweenRotation(SceneObject& target, float degrees, float duration);
/// By any angle, past 360 degrees too.
Tween& TweenRotationBy(SceneObject& target, float degrees, float duration);

/// Each returns how many tweens it ended. A tween inside a sequence is reached only through the sequence.
int KillTweens(std::string_view id);
int KillTweens(const SceneObject& target);
/// Unreached: the game never runs this.
int KillTweensWithin(const SceneObject& root);
int KillTweensWithin(std::span<const SceneObject* const> roots);
/// Unreached: the game never runs this.
int CompleteTweens(std::string_view id);
int CompleteTweens(const SceneObject& target);
