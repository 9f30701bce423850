#pragma once

#include "ui/panel/controls.h"

/// The player's coins as every counter shows them: plain digits.
std::string CoinCountText();

/// Keeps a text at the player's number of coins.
class UICoin final : public Component {
 public:
  Handle<Text> m_currentCoinText;

  void RefreshCurrentCoin() { m_currentCoinText->SetText(CoinCountText()); }
  void Start() override;
};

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
