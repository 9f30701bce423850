#pragma once

#include <deque>
#include <functional>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/tween/ease.h"

struct UICurveMoveParam {
  int num = 1;
  float duration = 1;
  float range = 0;
  float interval = 0;
};

/// Sends pooled copies of a template, one after another, along random curves to one point of the screen.
class UICurveMove final : public Component {
 public:
  /// Dresses a copy before it sets off.
  using CopyCallback = std::function<void(SceneObject&)>;

  /// Copies a flight, seconds between them, and seconds that each one takes.
  int m_num = 1;
  float m_interval = 0.02F;
  float m_duration = 1;
  /// Points of a path.
  int m_resolution = 10;
  /// How far a curve's control point may lie from the start, on each axis.
  float m_range = 600;
  Ease curve = Ease::Linear;

  UICurveMoveParam CreateParam() const { return {m_num, m_duration, m_range, m_interval}; }

  /// `start` is a point of the screen, or of the arena when `isUI` is false.
  void PlayEff(const Template& copy, Vec2 start, Vec2 end, UICurveMoveParam param, CopyCallback dress, bool isUI);
  void PlayEff(const Template& copy, Vec2 start, Vec2 end, CopyCallback dress, bool isUI) {
    PlayEff(copy, start, end, CreateParam(), std::move(dress), isUI);
  }
  /// The template asset of that name, for `PlayEff`.
  /// Unreached: the game never runs this.
  static Template Named(const std::string& templateName);

  /// The points after `start`, up to `end`.
  List<Vec2> GetFlyPath(Vec2 start, Vec2 end, const UICurveMoveParam& param) const;
  static Vec2 GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end);

 private:
  struct Pool {
    Handle<SceneObject> parent;
    std::deque<Handle<SceneObject>> idle;
  };

  Task Launch(Template copy, Vec2 start, Vec2 end, UICurveMoveParam param, CopyCallback dress);
  void Fly(SceneObject& copy, const std::string& poolName, Vec2 start, List<Vec2> path, float duration);
  Pool& GetPool(const std::string& poolName);
  SceneObject& GetPoolObject(const Template& copy);
  void RecyclePoolObject(const std::string& poolName, SceneObject& copy);

  OrderedMap<std::string, Pool> m_pools;
};
