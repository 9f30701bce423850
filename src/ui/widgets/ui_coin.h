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
