/*
 * Shows the open offer of `LocalCheckout` and sends the player's answer back. The buttons do not
 * hide the dialog themselves: answering makes the checkout emit `onChanged`, and `Refresh` then
 * finds no offer and hides `m_root`.
 */
#include "services/local/checkout_dialog.h"

#include "engine/app/app.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/local/local_checkout.h"

void CheckoutDialog::Awake() {
  auto& checkout = App::Get<LocalCheckout>();
  m_confirmBtn->onClick.Add(this, [&checkout] { checkout.Confirm(); });
  m_cancelBtn->onClick.Add(this, [&checkout] { checkout.Cancel(); });
  checkout.onChanged.Add(this, &CheckoutDialog::Refresh);
  Refresh();
}

void CheckoutDialog::Refresh() {
  const StoreOffer* offer = App::Get<LocalCheckout>().Offer();
  m_root->SetActive(offer != nullptr);
  if (!offer) return;
  m_nameText->SetText(offer->title);
  m_priceText->SetText(offer->price);
}
