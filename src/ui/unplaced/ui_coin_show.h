#pragma once

#include "ui/panel/controls.h"

struct CoinShowArgs {
  Handle<SceneObject> m_coinLeft;
  Handle<SceneObject> m_coinRight;
  bool m_isShowLeft = false;
  bool m_isShowRight = false;
};

/// Switches pairs of decorations on or off, once.
class UICoinShow final : public Component {
 public:
  List<CoinShowArgs> m_coinList;

  void Start() override;
};
