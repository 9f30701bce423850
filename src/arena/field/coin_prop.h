#pragma once

#include "arena/field/pickup.h"

/// A coin lying on the map.
class CoinProp final : public Pickup {
 public:
  static constexpr const char* kPool = "CoinProp";

  CoinProp() : Pickup(kPool) {}

  void Refresh(int id);
  void StartExistTimer();

  /// Its `ITEMS` row.
  int m_propID = 0;
  /// A dead snake's coin holds no grid point and is not counted.
  bool m_isSnakeDrop = false;

  /// Shown around the activity coin.
  Handle<SceneObject> bubble;

 private:
  void OnGone() override;
};
