/*
 * Keeps one pending purchase between `Purchase` and `Answer`, and matches the `Suspend` of the
 * first with one `Resume` in the second.
 */
#include "services/local/local_checkout.h"

#include "engine/app/app.h"
#include "framework/text/time_helper.h"

std::string LocalCheckout::NewOrderId() {
  return fmt::format("local-{}-{}", TL::TimeHelper::GetTimeStamp(), ++m_orderCount);
}

void LocalCheckout::Purchase(const StoreOffer& offer, std::function<void(bool)> then) {
  if (m_pending) {
    then(false);
    return;
  }
  m_pending = {offer, std::move(then)};
  App::Suspend();
  onChanged.Emit();
}

void LocalCheckout::Answer(bool paid) {
  // Emptied before the callback runs, so that `then` can start another purchase without being
  // refused.
  const std::optional<Pending> answered = std::exchange(m_pending, std::nullopt);
  if (!answered) return;
  App::Resume();
  onChanged.Emit();
  answered->then(paid);
}
