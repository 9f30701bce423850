#pragma once

#include "data/item_tables.h"
#include "state/activities/obj_activity_timer.h"

/// A starter pack on offer for 72 hours, once. Buying it or letting it run out ends the offer for good.
struct ObjNewcomerPackage : ObjBase {
  static constexpr float kOfferSeconds = 72 * 3600;

  void Init();
  /// The row of `giftID`. Throws, naming the row, when the table has none.
  const IAP_DATA& GiftPack() const;

  float giftPackDuration = kOfferSeconds;
  bool giftPackActive = false;  // the offer is open
  std::unique_ptr<ObjActivityTimer> giftTimer = std::make_unique<ObjActivityTimer>();
  int giftID = 0;            // an IAP row, set when the offer opens
  bool giftUsed = false;     // the offer has ended
  bool firstOpened = false;  // its panel has shown itself

  void Fields(auto& field) {
    field("giftPackDuration", giftPackDuration);
    field("giftPackActive", giftPackActive);
    field("giftTimer", giftTimer);
    field("giftID", giftID);
    field("giftUsed", giftUsed);
    field("firstOpened", firstOpened);
  }

 private:
  void BackHome();
  void ActiveGiftPack();
  void RequestGiftPack();
  void BuyFinished(const IEvent& evt);
  void StopGiftPack();
  void TimeEnd(const IEvent& evt);
};
