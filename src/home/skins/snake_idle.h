#pragma once

#include "ui/panel/controls.h"

/// Shows a skin as a swaying snake. Its children are the body parts, tail end first; each has an animator, and an
/// image on it or below it.
class SnakeIdle final : public Component {
 public:
  static constexpr std::string_view kIdleState = "SnakeRankIdle";
  /// How much further into the sway each part is than the one behind it.
  static constexpr float kPhaseStep = 0.05F;

  Handle<Image> m_head;
  bool m_isAnim = true;
  /// The child that shows the tail.
  int tailIdx = 0;

  /// Redraws it as the skin with that SNAKE row. The sway runs on.
  void RefreshUI(int snakeId);

  void OnEnable() override;

 private:
  Image& PartImage(int index) const;
};
