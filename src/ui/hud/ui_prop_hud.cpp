#include "ui/hud/ui_prop_hud.h"

#include "engine/core/number_text.h"
#include "state/inventory/obj_bag.h"

void UIPropHud::Start() {
  Listen(EEventType::Logic_Prop_RefreshHud, this, &UIPropHud::Refresh);
  // A retry starts no new match, so what the player gains in between has to show by itself.
  Listen(EEventType::Logic_AddItem, this, &UIPropHud::Refresh);
  for (const BoostButton& boost : m_buttons) {
    OnTap(boost.button, this, [this, itemId = boost.itemId, boostId = boost.boostId] { Use(itemId, boostId); });
  }
  Refresh();
}

void UIPropHud::Refresh() {
  for (const BoostButton& boost : m_buttons) {
    const Color tint = PlayerBag().CanPay(boost.itemId, 1) ? m_normal : m_disable;
    for (const auto& image : boost.images) image->SetColor(tint);
    boost.countText->SetText(ToText(PlayerBag().Count(boost.itemId)));
  }
}

void UIPropHud::Use(int itemId, int boostId) {
  if (!PlayerBag().Item(itemId).Reduce(1)) return;
  Refresh();
  Raise(EEventType::Logic_Snake_UseProp, boostId);
}
