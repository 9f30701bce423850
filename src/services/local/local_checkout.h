#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "services/store/checkout.h"

/// A checkout that charges nothing. It holds one offer at a time, which `CheckoutDialog` shows; the game is suspended
/// until the player answers.
class LocalCheckout final : public Checkout {
 public:
  /// An offer appeared or was answered.
  Signal<> onChanged;

  /// The offer that awaits an answer, or null.
  const StoreOffer* Offer() const { return m_pending ? &m_pending->offer : nullptr; }
  /// Both do nothing without an offer.
  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

  std::string NewOrderId() override;
  /// Fails at once while another offer is open.
  void Purchase(const StoreOffer& offer, std::function<void(bool)> then) override;

 private:
  struct Pending {
    StoreOffer offer;
    std::function<void(bool)> then;
  };

  void Answer(bool paid);

  std::optional<Pending> m_pending;
  int m_orderCount = 0;
};
