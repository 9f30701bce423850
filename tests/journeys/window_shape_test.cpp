#include <fmt/format.h>

#include "engine/app/screen.h"
#include "support/game_test.h"

namespace {

// A screen that is open while the window changes shape lays itself out as it would have had it been opened at that
// shape: the shop's rows of cards, the closet's columns of floors, the room's scale and the checkout.
class WindowShapeTest : public GameTest {
 protected:
  struct Screenful {
    const char* name;
    std::vector<const char*> taps;
  };

  /// Where each shown text and control is, a second and a half after `screen` was opened; the window takes `pixels`
  /// after the first second.
  List<std::string> Opened(const Screenful& screen, Vec2 openedAt, Vec2 pixels) {
    Launch(12);
    Screen::SetPixelSize(openedAt);
    Wait(0.2);
    for (const char* path : screen.taps) Tap(path);
    // Past the room's slide between its pages.
    Wait(1);
    Screen::SetPixelSize(pixels);
    Wait(0.5);
    List<std::string> places;
    for (const ShownItem& item : ListShownItems()) {
      places.push_back(fmt::format("{} at {:.0f},{:.0f} {:.0f}x{:.0f}", item.path, item.pixels.min.x, item.pixels.min.y,
                                   item.pixels.Size().x, item.pixels.Size().y));
    }
    return places;
  }
};

TEST_F(WindowShapeTest, AnOpenScreenLaysItselfOutAgainForTheNewShape) {
  const Screenful screens[] = {
      {"shop", {"ShopEntry/Shop"}},
      {"checkout", {"ShopEntry/Shop", "Deals/Shelf/NoAds/Buy"}},
      {"closet's floors", {"ClosetEntry/Closet", "Tabs/Floors"}},
      {"room", {"RoomEntry/Room"}},
      {"room's coins", {"RoomEntry/Room", "Tabs/CoinsTab"}},
  };
  const Vec2 wide{1280, 720};
  for (const Screenful& screen : screens) {
    for (const Vec2 pixels : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
      SCOPED_TRACE(fmt::format("the {} at {}x{}", screen.name, pixels.x, pixels.y));
      const List<std::string> fresh = Opened(screen, pixels, pixels);
      EXPECT_EQ(Opened(screen, wide, pixels), fresh);
      EXPECT_NE(Opened(screen, wide, wide), fresh);
    }
  }
}

}  // namespace
