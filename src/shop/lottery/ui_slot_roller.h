#pragma once

#include "ui/panel/controls.h"

/// One reel of the slot machine: a loop of every symbol, which runs downward. The pay line lies at height 0.
class UISlotRoller final : public Component {
 public:
  /// Its first child is the highlight, its second has the image.
  Template symbol;
  float objInterval = 0;
  /// The height of the first symbol; 0 or more.
  float yTop = 0;
  /// Units a second, far from the stop and at the stop.
  float maxSpd = 0;
  float minSpd = 0;

  /// Puts the reel at rest in its first position.
  void Init();
  /// Brings that symbol to the pay line, after `loops` whole turns.
  void StartRoll(int symbolId, int loops);
  bool IsRolling() const { return m_totalDist > 0; }
  void Highlight(int symbolId) const { ObjectOf(symbolId).Child(0).SetActive(true); }

  void Update() override;

 private:
  SceneObject& ObjectOf(int symbolId) const { return *m_imgObjects[m_idObjects.IndexOf(symbolId)]; }
  float StripLength() const { return objInterval * static_cast<float>(m_imgObjects.Count()); }
  float GetMoveDist(int symbolId, int loops) const;
  void HideHighlights() const;

  List<Handle<SceneObject>> m_imgObjects;
  List<int> m_idObjects;
  float m_spd = 0;
  /// Still to travel.
  float m_totalDist = 0;
};
