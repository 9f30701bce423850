#pragma once

#include "engine/core/geometry.h"
#include "engine/core/list.h"

class Control;
class SceneObject;

/// Every object that stops pointers at that screen point, topmost first. Of the small controls that the point only
/// lies near, at most the nearest is among them.
List<SceneObject*> RaycastCanvases(Vec2 point);

/// The nearest control that takes hits on or above `object`, or null.
Control* ControlAround(SceneObject* object);
