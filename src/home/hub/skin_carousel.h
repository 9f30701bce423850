#pragma once

#include "ui/panel/controls.h"

class SnakeIdle;

/// The worn skin on the home page, between two arrows that put on the other usable skins in turn.
class SkinCarousel final : public Component {
 public:
  Handle<SnakeIdle> m_snakeIdle;
  /// Each has its image on its own object.
  Handle<Button> m_leftBtn;
  Handle<Button> m_rightBtn;

  void Refresh();

  void Start() override;

 private:
  void ShowSkin(int skinId);
  void RefreshSkinArrow();
  /// `step` is 1 or -1.
  void SwitchSnakeSkin(int step);

  int m_currentSkinID = 0;
};
