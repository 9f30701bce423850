#pragma once

// The pieces of the kit that come with behaviour of their own.

#include "home/skins/snake_idle.h"
#include "scenes/game_ui.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/widgets.h"
#include "ui/widgets/item_cells.h"
#include "ui/widgets/ui_lock_button.h"

namespace theme {

/// A snake that fits `place`: the wider the place, the longer the snake. A still one lies in a gentle curve.
/// With a `reach` above 1 it swings out of its place.
SnakeIdle& SkinPreview(SceneObject& parent, std::string name, const Place& place, bool sways = true, float reach = 1);

/// The player's coins, always up to date, and a target for flying rewards.
IconText CoinCounter(GameUI& ui, SceneObject& parent, CounterLayer layer,
                     const Place& place = At(Anchor::kTopRight, {-kMargin, -kMargin - 22}, kCounterSize));

/// The coin counter with a green "+" named "Shop" on its right end, in the top right corner, for a screen from which
/// the player may go and buy coins.
struct CoinsAndShop {
  IconText coins;
  Button& shop;
};
CoinsAndShop CoinCounterWithShop(GameUI& ui, SceneObject& parent, CounterLayer layer);

/// A hub entry that is greyed and padlocked until its feature is unlocked. It fills `slot`. Red dots and timers go on
/// its `unlockButton`.
UILockButton& LockedEntry(SceneObject& slot, std::string name, std::string_view art, std::string text);

/// Item cells for reward lists.
UICommonBoxRootItem& BoxItemCell(SceneObject& parent, std::string name, const Place& place = Sized({170, 170}));
UICommonItemCurrency& CurrencyCell(SceneObject& parent, std::string name, const Place& place = Sized({170, 170}));

}  // namespace theme
