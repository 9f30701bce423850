#pragma once

#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"

class IEvent;

/// Switches the parts of the arena and the minimap that differ by mode, and runs the ranking mode's safe zone: six
/// nested circles, each outlined first and then shrunk to.
class MiniMap final : public Component {
 public:
  /// The diameter of an outline object at scale 1.
  static constexpr float m_lengthRatio = 17.55F;
  /// A zone object covers the same disc as an outline at this many times the scale.
  static constexpr float m_redRatio = 6.8F;

  void Start() override;
  /// Starts the zone when `part` is its number.
  void EnableSystem(int part);

  /// The outline scales of the first circle and of the last.
  float m_maxScale = 6.8F;
  float m_minScale = 1;

  /// The next circle: its outline in the arena and on the minimap, and its disc on the minimap.
  Handle<SceneObject> m_whiteLine;
  Handle<SceneObject> m_whiteLineShow;
  Handle<SceneObject> m_miniMapWhiteShow;
  /// The zone: in the arena, on the minimap, and the border along it.
  Handle<SceneObject> m_miniMapRed;
  Handle<SceneObject> m_miniMapRedShow;
  Handle<SceneObject> m_edgeBorder;
  /// By the part numbers of the modes' `LEVEL_SYSTEM` lists. Entries may be empty.
  List<Handle<SceneObject>> m_gameModeUIList;

 private:
  struct Circle {
    Vec2 center{0};
    float scale = 1;
  };
  enum class Phase { OutlineDue, ShrinkDue, Pause };

  void InitData();
  void RefreshByMode(const IEvent& event);
  void StartCircleTimer();
  void CheckCircle();
  void Enter(Phase phase, float seconds);
  void ChangeWhiteCircle();
  void ChangeRedCircle();
  void MoveZoneToNextCircle(float seconds);
  void ResetCircle();

  /// Largest first. They are drawn once, and serve every match until the next launch.
  List<Circle> m_circles;
  /// The circle that comes next.
  int m_index = 0;
  Phase m_circleState = Phase::OutlineDue;
  float m_circleInterval = 0;
};
