/*
 * Sets up the hub's chest entry for a UIOnlineReward, which borrows the tile's own label for its
 * timer and the tile's icon for its logo.
 */
#include "engine/tween/animator.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "shop/rewards/ui_online_reward.h"

using namespace theme;

void BuildOnlineChest(GameUI& ui) {
  auto& chest = ui.AddHost<UIOnlineReward>();
  chest.boxBtn = LockedEntry(ui.EntrySlot(HubEntry::Chest), "Chest", "Icons/feature_chest", "");
  SceneObject& tile = *chest.boxBtn->unlockButton;
  chest.boxTimerText = tile.FindBelow("Label")->Get<Text>();
  chest.m_redDot = RedDot(tile);

  SceneObject& logo = *tile.FindBelow("Icon");
  chest.m_logo = logo.Add<Animator>();
  // As t goes from 0 to 1 the scale rises from 1 to 1.18 and returns, so repeats join smoothly.
  chest.m_logo->AddState(
      {"Ready", 0.7F, true, [&logo](float t) { logo.SetLocalScale(1 + 0.18F * std::sin(kPi * t)); }});
}
