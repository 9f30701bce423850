/*
 * Follows a store purchase from the request through the local checkout to the grant and its
 * reports. A request opens an offer and suspends the game; confirming or cancelling it settles the
 * outcome, and the fake account decides whether the pack is granted.
 */
#include "services/store/store.h"

#include "services/local/local_checkout.h"
#include "services_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSilverPass = 7050101;

class StoreTest : public ServicesTest {
 protected:
  // Settling here empties the report log, so each test sees just the events of its own requests.
  StoreTest() { LaunchAndSettle(); }

  LocalCheckout& m_checkout = App::Get<LocalCheckout>();
};

TEST_F(StoreTest, AConfirmedPackIsGrantedOnceAndItsRevenueReported) {
  Store::Request(kSilverPass);
  ASSERT_NE(m_checkout.Offer(), nullptr);
  EXPECT_EQ(m_checkout.Offer()->title, "Silver Pass");
  // Drops the one-character currency sign, as revenue is reported as a bare number. It is copied
  // before the offer is answered.
  const std::string revenue = m_checkout.Offer()->price.substr(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("shop_click", "shop_pay"));
  // Asking again while the offer is open, like the second Confirm below, must not lead to a second
  // grant.
  Store::Request(kSilverPass);
  EXPECT_TRUE(App::IsSuspended());
  EXPECT_THAT(m_account->grantedPacks, IsEmpty());

  m_checkout.Confirm();
  m_checkout.Confirm();
  EXPECT_FALSE(App::IsSuspended());
  EXPECT_THAT(m_account->grantedPacks, ElementsAre(kSilverPass));
  const List<SentReport> reports = ReportLog::Take();
  EXPECT_THAT(reports, Contains(SentReport{"AdjustSDK", "", {{"revenue", revenue}, {"currency", "USD"}}}).Times(1));
  EXPECT_THAT(reports, Contains(SentReport{"FacebookSDK", "purchase", {{"amount", revenue}, {"currency", "USD"}}}));
  // The end of the name is the fake account's PackName, pack_ and the id.
  EXPECT_EQ(reports.back(), (SentReport{"GASDK", "shop_success_pack_7050101"}));
}

TEST_F(StoreTest, AnUnknownCancelledOrUngrantedPackFails) {
  // No such pack, so it fails without a click or a checkout.
  Store::Request(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("shop_fail"));

  Store::Request(kSilverPass);
  m_checkout.Cancel();
  EXPECT_THAT(TakeEvents(), ElementsAre("shop_click", "shop_pay", "shop_fail"));
  EXPECT_THAT(m_account->grantedPacks, IsEmpty());

  // Confirmed by the player but refused by the account: this ends in shop_fail, just as cancelling
  // does.
  m_account->grants = false;
  Store::Request(kSilverPass);
  m_checkout.Confirm();
  EXPECT_THAT(TakeEvents(), ElementsAre("shop_click", "shop_pay", "shop_fail"));
  EXPECT_FALSE(App::IsSuspended());
}

}  // namespace
