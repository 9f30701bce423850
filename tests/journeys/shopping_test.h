#pragma once

#include "state/inventory/obj_bag.h"
#include "support/game_test.h"

/// What the journeys through the shop and the closet share.
class ShoppingTest : public GameTest {
 protected:
  static double Coins() { return PlayerBag().Count(GameConsts::Coin); }

  void LaunchWithCoins(double coins) {
    Launch(1, [coins] { PlayerBag().Item(GameConsts::Coin).count = coins; });
  }

  void ScrollAndTap(std::string_view path) {
    Game().ScrollTo(path);
    Tap(path);
  }

  /// Two taps on the same spot, in frames that follow each other.
  void DoubleTap(std::string_view path) {
    Game().ScrollTo(path);
    const Vec2 spot = TapPixelOf(path);
    Game().TapAt(spot);
    Game().TapAt(spot);
    Wait(0.5);
  }

  void StartMatch() {
    Tap("Home/Play");
    Tap("Endless/Play");
  }
};
