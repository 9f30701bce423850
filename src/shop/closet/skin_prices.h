#pragma once

#include <string>

struct ObjShopSnakeSkinItem;

/// What a skin costs in each way to get it, as the closet writes it. A way that is not on offer is empty.
struct SkinPrices {
  std::string coins;
  /// Those still needed for a rental.
  std::string videos;
  std::string money;
};

/// A skin that is owned or rented is not on offer at all.
SkinPrices PricesOf(const ObjShopSnakeSkinItem& skin);
