#pragma once

#include "engine/core/date_time.h"
#include "state/shop/obj_shop_item.h"
#include "ui/panel/ui_base_item.h"

/// The cell of an offer that the record grants. It plays its fly effect when the goods arrive while it is on show.
class UIShopPackCell : public UIBaseItem {
 public:
  /// The offer's first reward.
  Handle<Image> m_icon;

  void PlayFlying() override;
  /// An override calls this one too.
  void Start() override;

 protected:
  /// Null while there is none.
  virtual const ObjShopItem* Offer() const { return m_obj ? &Obj<ObjShopItem>() : nullptr; }
  /// Called through `RefreshContained`, so that a pack without its row is hidden.
  virtual void RefreshUI() {}
  void OnShowed(const IEvent& /*evt*/) override {
    RefreshContained([this] { RefreshUI(); });
  }
  /// Asks the record for an offer that needs no store.
  /// Unreached: the game never runs this.
  void Buy() const { Raise(EEventType::Logic_Shop_Buy, Offer()->tableId); }

 private:
  void BuyFinished(const IEvent& evt);
};

/// Throws when `goods` is empty.
std::pair<int, double> FirstOf(const ItemAmounts& goods);

/// "7:5:9": the time from now until `end`.
/// Unreached: the game never runs this.
std::string TimeLeftText(DateTime end);
