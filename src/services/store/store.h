#pragma once

/// Sells the packs of the `IAP` table.
struct Store {
  /// Asks the player to confirm the purchase. A confirmed pack reaches the record through its store pack grant, which
  /// raises `Logic_Shop_Buy`; a cancelled or unknown one changes nothing.
  static void Request(int packId);
};
