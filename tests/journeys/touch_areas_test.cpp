#include <fmt/format.h>

#include "engine/app/screen.h"
#include "framework/events/events.h"
#include "support/game_test.h"
#include "ui/panel/shop_link.h"

namespace {

// A control's touch area is at least 120 units a side, so that a thumb finds it on a phone.
class TouchAreaTest : public GameTest {
 protected:
  /// Fails for each control of the screen now up that is too small to touch, at 16:9 and at 21:9.
  void ExpectRoomyControls() {
    for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{2520, 1080}}) {
      Screen::SetPixelSize(pixels);
      Wait(0.5);
      for (const ShownItem& item : ListSmallControls()) {
        const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
        ADD_FAILURE() << fmt::format("{} at {}x{} is {:.0f} x {:.0f}", item.path, pixels.x, pixels.y, units.x, units.y);
      }
    }
    Screen::SetPixelSize({1280, 720});
    Wait(0.5);
  }
};

}  // namespace

// The shop, the closet and the room, with what opens over them.

TEST_F(TouchAreaTest, Shop) {
  Launch(30);
  Tap("ShopEntry/Shop");
  for (const UIShopPageType page : {UIShopPageType::Big, UIShopPageType::Item, UIShopPageType::Gold}) {
    Raise(EEventType::Logic_Show_UIShop, page);
    Wait(1);
    ExpectRoomyControls();
  }
}

TEST_F(TouchAreaTest, Closet) {
  Launch(30);
  Tap("ClosetEntry/Closet");
  for (const char* tab : {"Tabs/Skins", "Tabs/Upgrades", "Tabs/Floors"}) {
    Tap(tab);
    ExpectRoomyControls();
  }
}

TEST_F(TouchAreaTest, SkinTrial) {
  Launch(30);
  Raise(EEventType::Logic_TrySkin_Show, 4020204);
  Wait(1);
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, Room) {
  Launch(12);
  Tap("RoomEntry/Room");
  ExpectRoomyControls();
  Tap("Room/Decorate");
  ExpectRoomyControls();
  Tap("WayBack/Done");
  Tap("Bottom/Menu");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, RoomBag) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Bottom/Menu");
  Tap("GamePlaying/OpenBag");
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, RoomCoins) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Tabs/CoinsTab");
  Wait(1);
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, RoomDialogs) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Counters/Stars");
  ExpectRoomyControls();
  Tap("MoreStars/Frame/Actions/Okay");
  Raise(EEventType::Logic_Show_UIEnergyReward);
  Wait(1);
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, Checkout) {
  Launch(30);
  Tap("ShopEntry/Shop");
  Tap("NoAds/Buy");
  ASSERT_TRUE(IsShown("Checkout"));
  ExpectRoomyControls();
}

TEST_F(TouchAreaTest, AdBreak) {
  Launch(30);
  Tap("ShopEntry/Shop");
  Tap("LuckyBag/Free");
  Tap("RewardPopUp/Frame/Actions/Collect");
  Tap("LuckyBag/Video");
  ASSERT_TRUE(IsVideoShown());
  ExpectRoomyControls();
}
