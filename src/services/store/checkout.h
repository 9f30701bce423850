#pragma once

#include <functional>
#include <string>

/// A pack as the player sees it at the checkout.
struct StoreOffer {
  int packId = 0;
  std::string title;
  /// With its sign: "$2.99".
  std::string price;
};

/// The platform's payment service.
class Checkout {
 public:
  virtual ~Checkout() = default;

  virtual std::string NewOrderId() = 0;
  /// Calls `then` once, with whether the player paid.
  virtual void Purchase(const StoreOffer& offer, std::function<void(bool paid)> then) = 0;
};
