/*
 * Works on the scene tree by walking parents and children, and computes angles, arcs and rings
 * from plain vectors. The two ways of emptying a parent differ in when the children leave it.
 * `CalculateAroundObject` combines a physics query with `VectorAngle` to pick objects inside a
 * cone.
 */
#include "framework/toolbox/transform_helper.h"

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace TL::TransformHelper {

void DestroyChildren(Handle<SceneObject> parent) {
  if (!parent) return;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) parent->Child(i).Destroy();
}

void DestroyChildrenImmediate(Handle<SceneObject> parent) {
  if (!parent || parent->ChildCount() == 0) return;
  // The bin is inactive before any child moves into it, so the children stop as they arrive.
  // Destroying it first is fine because destruction waits for the end of the frame, and it takes
  // along whatever has been moved in by then.
  SceneObject& bin = Scenes::KeptRoot().AddChild("Destroyed");
  bin.SetActive(false);
  bin.Destroy();
  while (parent->ChildCount() > 0) parent->Children().back()->SetParent(bin);
}

SceneObject* FindChildWithName(SceneObject& root, std::string_view name) {
  return root.Name() == name ? &root : root.FindBelow(name);
}

std::string GetPath(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  // The root above the top-level object is left out: for root > A > B > C, the path of C is
  // "A/B/C".
  return parent && parent->Parent() ? GetPath(*parent) + "/" + object.Name() : object.Name();
}

void SetLayer(SceneObject& root, int layer) {
  root.SetLayer(layer);
  for (SceneObject* child : root.Children()) SetLayer(*child, layer);
}

Vec2 WorldToUIPoint(const Camera* worldCamera, Vec2 worldPosition, Vec2 screenOffset) {
  return worldCamera ? worldCamera->WorldToScreen(worldPosition) + screenOffset : Vec2(0);
}

List<SceneObject*> CalculateAroundObject(const SceneObject& origin, float distance, float angle,
                                         const List<std::string_view>& tags) {
  std::vector<Collider*> colliders;
  OverlapCircle(origin.Position(), distance, kAllLayers, colliders);
  List<SceneObject*> around;
  for (const Collider* collider : colliders) {
    SceneObject& object = collider->Object();
    const Vec2 offset = object.Position() - origin.Position();
    // A collider can touch the circle while its object's position lies outside, hence the second
    // distance test. The cone is split evenly around the facing: an `angle` of 90 admits up to 45
    // degrees on either side.
    const bool isInCone = Length(offset) <= distance && std::abs(VectorAngle(origin.Facing(), offset)) <= angle / 2;
    if (isInCone && tags.Contains(object.Tag())) around.push_back(&object);
  }
  return around;
}

SceneObject* GetMinDistance(const SceneObject& origin, const List<SceneObject*>& targets) {
  const auto distance = [&](const SceneObject* target) { return Distance(target->Position(), origin.Position()); };
  return targets.empty() ? nullptr : std::ranges::min(targets, {}, distance);
}

float VectorAngle(Vec2 from, Vec2 to) {
  constexpr float kShortest = 1e-10F;
  if (SquaredLength(from) < kShortest || SquaredLength(to) < kShortest) return 0;
  // The cross product is taken with its sign turned, so clockwise is positive: from (0, 1) to (1,
  // 0) gives atan2(1, 0), which is 90.
  return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)) * kDegreesPerRadian;
}

glm::vec3 GetCastPosition(glm::vec3 position, float destZ) {
  // Scales x and y by the ratio of the depths, so `position.z` must not be 0: (2, 4, 2) at depth 6
  // becomes (6, 12, 6).
  return {position.x * destZ / position.z, position.y * destZ / position.z, destZ};
}

Vec2 GetProPosition(Vec2 start, Vec2 end, float height, float maxTime, float time) {
  const float progress = time / maxTime;
  // The added parabola is 0 at both ends and peaks halfway, where 4 * height * 0.5 * 0.5 is
  // `height`.
  return (end - start) * progress + Vec2(0, 4 * height * progress * (1 - progress));
}

List<glm::vec3> GetCirclePointsAroundPos(glm::vec3 center, float radius, float deltaTheta) {
  List<glm::vec3> points;
  // Written as a negation so that NaN is turned away as well; a step of zero would never reach the
  // full circle.
  if (!(deltaTheta > 0)) return points;
  for (int step = 0; static_cast<float>(step) * deltaTheta < 2 * kPi; ++step) {
    const float theta = static_cast<float>(step) * deltaTheta;
    points.push_back(center + radius * glm::vec3(std::cos(theta), 0, std::sin(theta)));
  }
  // Repeating the first point closes the ring: a step of 2 radians gives points at 0, 2, 4 and 6,
  // then the one at 0 again.
  points.push_back(points.front());
  return points;
}

}  // namespace TL::TransformHelper
