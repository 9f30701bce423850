#pragma once

#include "arena/field/pickup.h"

/// A boost lying on the map.
class Prop final : public Pickup {
 public:
  static constexpr const char* kPool = "Prop";

  Prop() : Pickup(kPool) {}

  void Refresh(int id);
  void StartExistTimer();

  /// Its `ITEMS_BOOST` row.
  int m_propID = 0;

 private:
  void OnGone() override;
};
