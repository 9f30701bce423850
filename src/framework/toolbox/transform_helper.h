#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

class Camera;

/// Small operations on the scene tree, and some geometry.
namespace TL::TransformHelper {

/// The children go at the end of the frame, the last one first. A missing `parent` is left alone.
/// Unreached: the game never runs this.
void DestroyChildren(Handle<SceneObject> parent);
/// `parent` is empty and the children have stopped when this returns; their memory goes at the end of the frame.
/// Unreached: the game never runs this.
void DestroyChildrenImmediate(Handle<SceneObject> parent);
/// `root` itself or its first descendant of that name, or null.
/// Unreached: the game never runs this.
SceneObject* FindChildWithName(SceneObject& root, std::string_view name);
/// The names from the top-level object down to `object`, joined by "/".
/// Unreached: the game never runs this.
std::string GetPath(const SceneObject& object);
/// Both set the layer of `root` and of all below it.
/// Unreached: the game never runs this.
void SetLayer(SceneObject& root, int layer);
/// Unreached: the game never runs this.
inline void MoveToLayer(SceneObject& root, int layer) { SetLayer(root, layer); }

/// Where a world position lies on the canvases, moved by `screenOffset`; zero without a camera.
/// Unreached: the game never runs this.
Vec2 WorldToUIPoint(const Camera* worldCamera, Vec2 worldPosition, Vec2 screenOffset);

/// The objects with a collider and one of `tags` that lie within `distance` of `origin`, in a cone of `angle` degrees
/// around the way it faces.
/// Unreached: the game never runs this.
List<SceneObject*> CalculateAroundObject(const SceneObject& origin, float distance, float angle,
                                         const List<std::string_view>& tags);
/// The first of the nearest targets, or null.
/// Unreached: the game never runs this.
SceneObject* GetMinDistance(const SceneObject& origin, const List<SceneObject*>& targets);

/// Degrees clockwise from `from` to `to`; 0 when either is too short to have a direction.
/// Unreached: the game never runs this.
float VectorAngle(Vec2 from, Vec2 to);
/// Where the line from the origin through `position` reaches the depth `destZ`.
/// Unreached: the game never runs this.
glm::vec3 GetCastPosition(glm::vec3 position, float destZ);
/// The offset from `start`, after `time`, of a throw that takes `maxTime` and rises `height` above the straight line.
/// Unreached: the game never runs this.
Vec2 GetProPosition(Vec2 start, Vec2 end, float height, float maxTime, float time);
/// A closed ring in the x-z plane, with a point every `deltaTheta` radians; empty unless that is positive.
/// Unreached: the game never runs this.
List<glm::vec3> GetCirclePointsAroundPos(glm::vec3 center, float radius, float deltaTheta);

}  // namespace TL::TransformHelper
