/*
 * Lets the cell of a bought offer play its fly effect, if it is on show, and then redraw itself.
 */
#include "shop/packs/pack_cell.h"

#include <stdexcept>

#include "ui/effects/ui_flying_manager.h"

void UIShopPackCell::Start() { Listen(EEventType::Logic_Shop_BuyFinished, this, &UIShopPackCell::BuyFinished); }

void UIShopPackCell::BuyFinished(const IEvent& evt) {
  // The event is not aimed at one cell: it carries the bought table id, and a cell with another
  // offer or none drops out here.
  if (!Offer() || Offer()->tableId != evt.GetParam1<int>()) return;
  if (Object().IsActiveInHierarchy()) PlayFlying();
  RefreshContained([this] { RefreshUI(); });
}

void UIShopPackCell::PlayFlying() {
  // An offer without rewards throws in `FirstOf`, before anything flies.
  UIFlyingManager::Instance()->FlyIcon(0, m_icon->Object(), FirstOf(Offer()->rewards).second, m_icon->GetSprite());
}

std::pair<int, double> FirstOf(const ItemAmounts& goods) {
  if (goods.empty()) throw std::out_of_range("An offer lists no items");
  return *goods.begin();
}

std::string TimeLeftText(DateTime end) {
  const TimeSpan left = end - DateTime::Now();
  return fmt::format("{}:{}:{}", left.Hours(), left.Minutes(), left.Seconds());
}
