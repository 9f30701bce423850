/*
 * Builds tweens and hands them to the app's one TweenRunner, which plays them. Most builders end
 * in TweenProperty, with either a getter and setter for a whole vector or a pair that touches one
 * component of it; paths and rotations give NewTween a begin function of their own. A begin
 * function reads the starting value and returns the function that applies a progress t. The kill
 * and complete functions go through the same runner and return how many tweens they reached.
 */
#include "engine/tween/tweens.h"

#include "engine/app/app.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace {

/// One of an object's vector properties. A tween runs only while its target lives, so it can hold a reference.
struct VectorProperty {
  // Plain pointers, to which lambdas without captures convert, so the properties below can be
  // constexpr and a copy of the pair is cheap to capture.
  Vec2 (*get)(SceneObject&);
  void (*set)(SceneObject&, Vec2);
};

constexpr VectorProperty kPosition{[](SceneObject& object) { return object.Position(); },
                                   [](SceneObject& object, Vec2 value) { object.SetPosition(value); }};
constexpr VectorProperty kLocalPosition{[](SceneObject& object) { return object.LocalPosition(); },
                                        [](SceneObject& object, Vec2 value) { object.SetLocalPosition(value); }};
constexpr VectorProperty kAnchored{[](SceneObject& object) { return object.Rect().AnchoredPosition(); },
                                   [](SceneObject& object, Vec2 value) { object.Rect().SetAnchoredPosition(value); }};
constexpr VectorProperty kScale{[](SceneObject& object) { return object.LocalScale(); },
                                [](SceneObject& object, Vec2 value) { object.SetLocalScale(value); }};

Tween& TweenVector(SceneObject& target, VectorProperty property, Vec2 to, float duration) {
  // The lambdas copy `property`, since the parameter is gone by the time they run, but refer to
  // the target itself.
  return TweenProperty(
      target, to, duration, [&target, property] { return property.get(target); },
      [&target, property](Vec2 value) { property.set(target, value); });
}

Tween& TweenAxis(SceneObject& target, VectorProperty property, Axis axis, float to, float duration) {
  // The order of the enum, X then Y, doubles as the index into a Vec2.
  const auto index = static_cast<int>(axis);
  const auto set = [&target, property, index](float value) {
    // Reads the whole vector again at each step, so that another tween can move the other axis
    // meanwhile. With the object at (3, 8), a step to 5 along X writes (5, 8).
    Vec2 vector = property.get(target);
    vector[index] = value;
    property.set(target, vector);
  };
  return TweenProperty(
      target, to, duration, [&target, property, index] { return property.get(target)[index]; }, set);
}

// Fewer than two points have no legs and give 0.
float PathLength(const List<Vec2>& points) {
  float length = 0;
  for (int i = 1; i < points.Count(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

// Takes the length of each leg off `distance` until the rest falls within one. Along (0, 0), (3,
// 0), (3, 4), a distance of 5 leaves 2 after the first leg, which is half of the second, so the
// result is (3, 2). The list must hold at least one point.
Vec2 PointAlong(const List<Vec2>& points, float distance) {
  for (int i = 1; i < points.Count(); ++i) {
    const float leg = Distance(points[i - 1], points[i]);
    // A negative distance passes the first test even on a leg between two equal points, so the
    // second one guards the division.
    if (distance < leg && leg > 0) return Lerp(points[i - 1], points[i], distance / leg);
    distance -= leg;
  }
  // Reached when the distance is the whole length or more, be it only by rounding.
  return points.back();
}

Tween::Apply Turning(SceneObject& target, float degrees) {
  // `from` is read as soon as Turning is called, so it has to be called when the tween begins and
  // not when it is made.
  return [&target, degrees, from = target.LocalRotation()](float t) { target.SetLocalRotation(from + degrees * t); };
}

TweenRunner& Runner() { return App::Get<TweenRunner>(); }

}  // namespace

Tween& NewTween(SceneObject& target, float duration, Tween::Begin begin) {
  return Runner().Play(std::make_shared<Tween>(target, duration, std::move(begin)));
}

Sequence& NewSequence(SceneObject& target) { return Runner().Play(std::make_shared<Sequence>(target)); }

Tween& TweenFloat(SceneObject& target, float from, float to, float duration, std::function<void(float)> set) {
  // The start is given by the caller, so the getter returns it instead of reading anything.
  return TweenProperty(
      target, to, duration, [from] { return from; }, std::move(set));
}

Tween& TweenWait(SceneObject& target, float duration) { return NewTween(target, duration, {}); }

Tween& TweenPosition(SceneObject& target, Vec2 to, float duration) {
  return TweenVector(target, kPosition, to, duration);
}

Tween& TweenLocalPosition(SceneObject& target, Vec2 to, float duration) {
  return TweenVector(target, kLocalPosition, to, duration);
}

Tween& TweenAnchoredPosition(SceneObject& target, Vec2 to, float duration) {
  return TweenVector(target, kAnchored, to, duration);
}

Tween& TweenPosition(SceneObject& target, Axis axis, float to, float duration) {
  return TweenAxis(target, kPosition, axis, to, duration);
}

Tween& TweenLocalPosition(SceneObject& target, Axis axis, float to, float duration) {
  return TweenAxis(target, kLocalPosition, axis, to, duration);
}

Tween& TweenAnchoredPosition(SceneObject& target, Axis axis, float to, float duration) {
  return TweenAxis(target, kAnchored, axis, to, duration);
}

Tween& TweenPath(SceneObject& target, List<Vec2> points, float duration) {
  return NewTween(target, duration, [&target, points = std::move(points)]() mutable -> Tween::Apply {
    // The position at the beginning becomes the first point, so even an empty list leaves one to
    // stand on. The insertion changes the captured list, hence `mutable`, and must come before the
    // length is measured.
    points.insert(points.begin(), target.Position());
    return [&target, points, length = PathLength(points)](float t) {
      // The last point is set as it is, since the summed legs could miss it by a rounding error.
      target.SetPosition(t == 1 ? points.back() : PointAlong(points, length * t));
    };
  });
}

Tween& TweenScale(SceneObject& target, Vec2 to, float duration) { return TweenVector(target, kScale, to, duration); }

Tween& TweenRotation(SceneObject& target, float degrees, float duration) {
  return NewTween(target, duration, [&target, degrees] {
    // The remainder lies between -180 and 180, which gives the shorter way: from 350 to 10, the
    // difference of -340 becomes 20. The last angle set is then 370, which looks the same as 10.
    return Turning(target, std::remainder(degrees - target.LocalRotation(), 360.F));
  });
}

Tween& TweenRotationBy(SceneObject& target, float degrees, float duration) {
  // The angle is not wrapped, so 720 makes two full turns.
  return NewTween(target, duration, [&target, degrees] { return Turning(target, degrees); });
}

// An empty id matches no tween and returns 0.
int KillTweens(std::string_view id) { return Runner().ForId(id, &Tween::Kill); }
int KillTweens(const SceneObject& target) { return Runner().ForTarget(target, &Tween::Kill); }
int KillTweensWithin(const SceneObject& root) {
  const SceneObject* const roots[] = {&root};
  // The array converts to a span, which picks the overload below and not this one again.
  return KillTweensWithin(roots);
}
int KillTweensWithin(std::span<const SceneObject* const> roots) {
  return Runner().ForTargetsWithin(roots, &Tween::Kill);
}
int CompleteTweens(std::string_view id) { return Runner().ForId(id, &Tween::Complete); }
int CompleteTweens(const SceneObject& target) { return Runner().ForTarget(target, &Tween::Complete); }
