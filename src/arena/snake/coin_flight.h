#pragma once

/// Shows a coin that the player picked up flying to its counter. The match screens fill it in with
/// `App::Install<CoinFlight>`; without them nothing flies.
class CoinFlight {
 public:
  virtual ~CoinFlight() = default;

  /// `itemID` is the pick-up's `ITEMS` row. The flight starts at the centre of the screen, where the head is.
  virtual void Fly(int itemID) = 0;
};
