#include "ui/hud/ui_prop_hud.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/core/number_text.h"
#include "state/inventory/obj_bag.h"

namespace {

/// A boost spent while the player's snake is dead would be lost, since a revive starts the snake without any.
bool CanSpend() {
  const Handle<SnakeManager> match = SnakeManager::Instance();
  return match && match->m_snakePlayer && !match->m_isGameOver && !match->m_snakePlayer->m_isDead;
}

}  // namespace

void UIPropHud::Start() {
  Listen(EEventType::Logic_Prop_RefreshHud, this, &UIPropHud::Refresh);
  // A retry starts no new match, so what the player gains in between has to show by itself.
  Listen(EEventType::Logic_AddItem, this, &UIPropHud::Refresh);
  for (const BoostButton& boost : m_buttons) {
    OnTap(boost.button, this, [this, itemId = boost.itemId, boostId = boost.boostId] { Use(itemId, boostId); });
  }
  Refresh();
}

void UIPropHud::Update() {
  const bool usable = CanSpend();
  for (const BoostButton& boost : m_buttons) boost.button->SetInteractable(usable);
}

void UIPropHud::Refresh() {
  for (const BoostButton& boost : m_buttons) {
    const Color tint = PlayerBag().CanPay(boost.itemId, 1) ? m_normal : m_disable;
    for (const auto& image : boost.images) image->SetColor(tint);
    boost.countText->SetText(ToText(PlayerBag().Count(boost.itemId)));
  }
}

void UIPropHud::Use(int itemId, int boostId) {
  // The buttons turn off a frame late, and a tap may come first.
  if (!CanSpend() || !PlayerBag().Item(itemId).Reduce(1)) return;
  Refresh();
  Raise(EEventType::Logic_Snake_UseProp, boostId);
}
