/*
 * Drives purchases and skin changes through the player record and checks what the player ends up
 * with. A test sets its table rows, launches, then grants a pack, raises an event or calls the
 * skin closet directly, and reads coins, skins and offers back. The choice of restart matters:
 * Launch() drops whatever was not saved, so a value that outlives it was saved by the code under
 * test, while Restart() saves first and shows how state loads after time has passed.
 */
#include "services/ads/advertisement_manager.h"
#include "services/local/local_checkout.h"
#include "state/state_test.h"

namespace {

constexpr int kCoinPack = 1;
constexpr int kNoAdsPack = 2;
constexpr int kNewcomerPack = 3;
constexpr int kMislabelledPack = 4;

class ShopTest : public StateTest {
 protected:
  ShopTest() {
    // These rows wait for the next launch, so every test has to launch before it grants a pack.
    // The kStoreSkin row lists no reward, because the skin is tied to it by the IAP_ID of its
    // SNAKE_DATA row.
    UseRows<IAP_DATA>({
        {.ID = kCoinPack, .SHOP_TYPE = 2, .BUY_TYPE = 5, .REWARD_ITEMS = {kCoin, 500}},
        {.ID = kNoAdsPack, .SHOP_TYPE = 7, .BUY_TYPE = 5, .REWARD_ITEMS = {kCoin, 30}, .REMOVE_ADS = 1},
        {.ID = kNewcomerPack,
         .DESCRIPTION = "新手礼包",
         .REWARD_ITEMS = {kCoin, 2000, kGiftSkin, 1},
         .PRICE_US_TEXT = "$1"},
        {.ID = kMislabelledPack, .SHOP_TYPE = 2, .BUY_TYPE = 1, .REWARD_ITEMS = {kCoin, 9}},
        {.ID = kStoreSkin, .BUY_TYPE = 5},
    });
  }
  // Fetched anew at each call, since each launch installs the record again and a kept reference
  // would belong to the earlier run.
  static ObjNewcomerPackage& Newcomer() { return *Record().newcomerPackage; }
};

TEST_F(ShopTest, AStorePackIsGrantedOnceAndSavedInEveryRun) {
  Watch({Logic_Shop_BuyFinished});
  Launch();

  EXPECT_TRUE(GrantStorePack(kCoinPack));
  EXPECT_EQ(AdvertisementManager::InterstitialTimer(), 210);
  // Nothing is saved by hand here, so the first 500 coins are still there only if the grant saved
  // them itself. Together with the second grant they make 1000; the mislabelled pack would have
  // made it 1009.
  Launch();
  GrantStorePack(kCoinPack);
  GrantStorePack(kMislabelledPack);
  EXPECT_FALSE(GrantStorePack(99));

  // The mislabelled pack and the unknown id 99 are both refused, with one logged error between
  // them.
  EXPECT_EQ(TakeErrors().Count(), 1);
  EXPECT_EQ(Coins(), 1000);
  // Recorded events outlive a launch, so this counts one finished purchase in each run and none
  // for the refused grants.
  EXPECT_EQ(TakeEvents().Count(), 2);
  // Both rows of SHOP_TYPE 2 are listed, even the one whose BUY_TYPE keeps it from being granted.
  EXPECT_EQ(Record().shop->shopDiamond->shopItems.Count(), 2);
  EXPECT_EQ(Record().shop->shopDiamond->GetItem(kCoinPack)->buyCount, 2);
}

TEST_F(ShopTest, ASkinPackIsOwnedButNotWorn) {
  Launch();
  GrantStorePack(kStoreSkin);
  EXPECT_TRUE(PlayerSkins().IsBuyItem(kStoreSkin));
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kDefaultSkin);
}

TEST_F(ShopTest, RemovingAdsLastsThroughVideosAndLaunches) {
  Launch();
  GrantStorePack(kNoAdsPack);
  // A claimed video after the purchase must not bring the interstitials back, and must not change
  // the 30 coins of the pack.
  Raise(Logic_ADRewards_Claim);
  Restart();

  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(Record().interstital->m_status, InterstitialStatus::Close);
  EXPECT_FALSE(AdvertisementManager::IsInterstitalActive());
  EXPECT_TRUE(Record().shop->m_isBuyBigPack);
  EXPECT_TRUE(Record().shop->shopSpecialofferPack->IsAllFinish());
}

TEST_F(ShopTest, EachKindOfOfferTakesOnlyItsOwnWaysOfPaying) {
  using Pay = ShopBuyType;
  Launch();
  // Ten coins cover the offer's price exactly, so a refusal below comes from the kind of offer and
  // not from an empty purse.
  PlayerBag().Item(kCoin).Add(10);

  const List<std::pair<ShopType, List<Pay>>> kinds{
      {ShopType::Coin, {Pay::AD, Pay::IAP}},
      {ShopType::Discount, {Pay::AD, Pay::IAP}},
      {ShopType::Diamond, {Pay::IAP}},
      {ShopType::SpecialofferPack, {Pay::IAP}},
      {ShopType::ClearanceGift, {Pay::IAP}},
      {ShopType::WeekGift, {Pay::IAP}},
      {ShopType::Daily, {Pay::Free, Pay::Coin, Pay::Diamond}},
      {ShopType::Energy, {Pay::Free, Pay::AD, Pay::Diamond}},
      {ShopType::PharaohTreasure, {Pay::Free, Pay::AD, Pay::IAP}},
      {ShopType::ManorPass, {Pay::Free, Pay::AD, Pay::IAP}},
  };
  for (const auto& [kind, ways] : kinds) {
    ObjShopItem offer(1, kind);
    offer.price = {{kCoin, 10}};
    for (const Pay way : {Pay::None, Pay::Free, Pay::AD, Pay::Coin, Pay::Diamond, Pay::IAP}) {
      offer.buyType = way;
      // Comparing with the list checks refusals as well as acceptances: Diamond must accept IAP
      // and turn down the other five ways. Pay::None is in no list, so no kind may accept it.
      EXPECT_EQ(offer.CanBuy(), ways.Contains(way)) << static_cast<int>(kind) << " by " << static_cast<int>(way);
    }
  }
}

TEST_F(ShopTest, APromotionNeedsItsPriceAndStopsAtItsLimit) {
  const auto offer = [](int id, int slot) {
    return SHOP_PROMOTION_DATA{.ID = id,
                               .SHOP_TYPE = 6,
                               .BUY_TYPE = 3,
                               .MAX_BUY_COUNT = 2,
                               .REWARD_ITEMS = {kMagnet, 1},
                               .PRICE = {kCoin, 100},
                               .DISPLAY_INDEX = slot};
  };
  // The rows come in the order 71, 72 but carry the slots 2 and 0. The shop has to sort by
  // DISPLAY_INDEX and close the gap, which puts 72 at index 0 and 71 at index 1.
  UseRows<SHOP_PROMOTION_DATA>({offer(71, 2), offer(72, 0)});
  Launch();
  ObjShopPromotion shop;
  shop.Init();
  ASSERT_EQ(shop.currentItem[0]->tableId, 72);
  ASSERT_EQ(shop.currentItem[1]->tableId, 71);

  PlayerBag().Item(kCoin).Add(99);
  // One coin short of the price of 100, so nothing may be taken.
  Raise(Logic_Shop_Buy, 71);
  EXPECT_EQ(Coins(), 99);
  PlayerBag().Item(kCoin).Add(401);
  // 99 + 401 = 500 coins. Two purchases leave 300, which would pay for a third, so it is
  // MAX_BUY_COUNT that stops it.
  for (int i = 0; i < 3; ++i) Raise(Logic_Shop_Buy, 71);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(PlayerBag().Count(kMagnet), 2);
}

TEST_F(ShopTest, TheFreeDailyPackReturnsAfterMidnight) {
  Launch();
  Record().shop->m_isDailyPackFree = false;
  // From 10:00 this reaches 23:00 of the same day, and the two hours after it reach 01:00 of the
  // next.
  Restart(13 * kHour);
  EXPECT_FALSE(Record().shop->m_isDailyPackFree);
  Restart(2 * kHour);
  EXPECT_TRUE(Record().shop->m_isDailyPackFree);
}

TEST_F(ShopTest, OnlyAGiftAddsASkinToTheCollection) {
  Launch();
  ObjShopSnakeSkin& skins = PlayerSkins();

  // A skin outside the closet cannot be bought into it: the call leaves no entry behind, whereas
  // GiveItem creates one.
  skins.BuyItem(kGiftSkin, true, false);
  EXPECT_EQ(skins.GetItem(kGiftSkin), nullptr);
  skins.GiveItem(kStoreSkin);
  skins.GiveItem(kGiftSkin);
  skins.GiveItem(kGiftSkin);

  Launch();
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kGiftSkin);
  // Three gifts leave the count at 1, not at 2 for the two skins or 3 for the calls.
  EXPECT_EQ(Record().achievement->Count(AchievementType::GetSkin), 1);
}

TEST_F(ShopTest, ARentalStartsAtItsLastVideoAndEndsOnTheDefaultSkin) {
  Launch();
  ObjShopSnakeSkin& skins = PlayerSkins();
  EXPECT_FALSE(skins.WatchAdItem(kRentedSkin));
  EXPECT_FALSE(skins.WatchAdItem(kRentedSkin));
  // The third video completes the WATCH_ADS_COUNT of 3 and starts the 600 seconds, so the rental
  // still holds at 599 and is over one second later.
  EXPECT_TRUE(skins.WatchAdItem(kRentedSkin));
  skins.UseItem(kRentedSkin);
  m_clock.Move(599);
  EXPECT_TRUE(skins.OtherSkinCanUse());

  // As the hub does, answer the event with another check.
  List<int> wornWhenTold;
  // The handler calls back into the check that raised the event. The default skin must therefore
  // be on before the event goes out, and the nested check must not raise it again; the single
  // entry in the list proves both.
  Listen(Logic_SkinCountRefresh, this, [&] {
    EXPECT_FALSE(skins.OtherSkinCanUse());
    wornWhenTold.push_back(skins.CurrentUseItem());
  });
  m_clock.Move(1);
  EXPECT_TRUE(skins.CheckAdItem());
  EXPECT_THAT(wornWhenTold, ElementsAre(kDefaultSkin));
  // The full number of videos is asked for again, so the skin can be rented anew.
  EXPECT_EQ(skins.Item(kRentedSkin).m_needAdCount, 3);
}

TEST_F(ShopTest, AFloorUnlocksAtItsLastVideo) {
  UseRows<LEVELBG_DATA>({{.ID = 2, .WATCH_ADS_COUNT = 2}});
  Launch();
  EXPECT_EQ(PlayerSkins().ChangeWatchCount(2), 1);
  // The floor is half paid for here, and the one video already watched has to survive the restart.
  Restart();
  EXPECT_EQ(PlayerSkins().mapItemDict[2].Type(), MapItemType::UNLOCK);
  EXPECT_EQ(PlayerSkins().ChangeWatchCount(2), 0);
  EXPECT_EQ(PlayerSkins().mapItemDict[2].Type(), MapItemType::USE);
}

TEST_F(ShopTest, BuyingTheNewcomerPackGrantsItAndEndsTheOffer) {
  UseFeature(GameConsts::SystemUnlockNewcomerPackage);
  Watch({Logic_UIRewardPopup_ShowList});
  Launch();

  Raise(Logic_NewcomerPackage_Buy);
  // Raising the event only opens the checkout; nothing is granted until it is confirmed.
  EXPECT_EQ(Coins(), 0);
  App::Get<LocalCheckout>().Confirm();

  // The popup lists the coins alone, although the pack's row also holds the skin that is worn
  // below.
  EXPECT_EQ(LastParam<ItemCounts>(Logic_UIRewardPopup_ShowList), (ItemCounts{{kCoin, 2000}}));
  Launch();
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(PlayerSkins().CurrentUseItem(), kGiftSkin);
  EXPECT_FALSE(Newcomer().giftPackActive);
}

TEST_F(ShopTest, TheNewcomerOfferLasts72HoursWhateverTheClockDoes) {
  UseFeature(GameConsts::SystemUnlockNewcomerPackage);
  Launch();

  Restart(70 * kHour);
  Raise(Game_BackHome);
  // 70 of the 72 hours are used up. Setting the clock back ten days must not give any of them
  // back, so two hours remain.
  Restart(-10 * kDay);
  EXPECT_NEAR(Newcomer().giftTimer->GetRemainderTime(), 2 * kHour, 1);
  EXPECT_TRUE(Newcomer().giftPackActive);

  // The way home notices the end before the countdown's next tick does.
  m_clock.Move(2 * kHour + 2);
  Raise(Game_BackHome);
  EXPECT_FALSE(Newcomer().giftPackActive);
  // A day earlier would lie inside the offer's time again, so it has to be the saved giftUsed that
  // keeps it closed.
  Restart(-kDay);
  EXPECT_TRUE(Newcomer().giftUsed);
  EXPECT_FALSE(Newcomer().giftPackActive);
}

}  // namespace
