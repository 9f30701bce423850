/*
 * Checks the two local screens, the ad placeholder and the checkout dialog, from the player's
 * side. Each test builds the screen by hand under the kept root and fills in its widget references
 * before the launch. It then makes a request through the public facade, reads texts and the active
 * flag of the root, and emits a button's click to answer.
 */
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/advertisement_manager.h"
#include "services/local/ad_placeholder.h"
#include "services/local/checkout_dialog.h"
#include "services/store/store.h"
#include "services_test.h"

namespace {

using ScreensTest = ServicesTest;

// Gives each widget a rect object of its own below the parent and returns the component, ready to
// be stored in a screen's field.
template <class Widget>
Widget& AddWidget(SceneObject& parent) {
  return AddRect(parent, "Widget").Add<Widget>();
}

TEST_F(ScreensTest, ThePlaceholderCountsDownWhileTheGameIsSuspended) {
  auto& screen = Scenes::KeptRoot()
                     .AddChild("Ad",
                               [](SceneObject& host) {
                                 auto& placeholder = host.Add<AdPlaceholder>();
                                 // The component sits on the host and Root is a child of it, so
                                 // hiding Root, which is what the test reads as closed, does not
                                 // switch off the host.
                                 SceneObject& root = AddRect(host, "Root");
                                 placeholder.m_root = root;
                                 placeholder.m_countdownText = AddWidget<Text>(root);
                                 placeholder.m_hintText = AddWidget<Text>(root);
                                 placeholder.m_closeBtn = AddWidget<Button>(root);
                               })
                     .Get<AdPlaceholder>();
  LaunchAndSettle();
  EXPECT_FALSE(screen.m_root->IsActive());

  int rewards = 0;
  AdvertisementManager::ShowRewardedAd({}, {}, {}, [&] { ++rewards; });
  EXPECT_TRUE(screen.m_root->IsActive());
  // The first text is there as soon as the ad shows, and a new one follows each second. Since the
  // game is suspended meanwhile, the countdown cannot depend on game time.
  for (const char* shown : {"3", "2", "1", "Done!"}) {
    EXPECT_EQ(screen.m_countdownText->GetText(), shown);
    RunSeconds(1);
  }
  screen.m_closeBtn->onClick.Emit();
  EXPECT_FALSE(screen.m_root->IsActive());
  // Paid once, although the screen stayed open for a second after the countdown had ended.
  EXPECT_EQ(rewards, 1);
}

TEST_F(ScreensTest, TheCheckoutDialogShowsTheOfferUntilItIsAnswered) {
  auto& screen = Scenes::KeptRoot()
                     .AddChild("Checkout",
                               [](SceneObject& host) {
                                 auto& dialog = host.Add<CheckoutDialog>();
                                 SceneObject& root = AddRect(host, "Root");
                                 dialog.m_root = root;
                                 dialog.m_nameText = AddWidget<Text>(root);
                                 dialog.m_priceText = AddWidget<Text>(root);
                                 dialog.m_confirmBtn = AddWidget<Button>(root);
                                 dialog.m_cancelBtn = AddWidget<Button>(root);
                               })
                     .Get<CheckoutDialog>();
  LaunchAndSettle();

  // Cancel has to come first because the grants add up over both rounds: none after cancelling,
  // one after confirming. The second round also shows that a cancelled pack can be offered again.
  for (const auto& [button, granted] : {std::pair{screen.m_cancelBtn, 0}, {screen.m_confirmBtn, 1}}) {
    Store::Request(70102);
    EXPECT_TRUE(screen.m_root->IsActive());
    EXPECT_EQ(screen.m_nameText->GetText(), "1300 Coins");
    button->onClick.Emit();
    EXPECT_FALSE(screen.m_root->IsActive());
    EXPECT_EQ(m_account->grantedPacks.Count(), granted);
  }
}

}  // namespace
