#include "engine/app/screen.h"
#include "engine/tween/ease.h"
#include "engine/ui/control.h"
#include "home/room/level/tap_catchers.h"
#include "home/room/room_anim.h"
#include "home/room/ui_decoration_item_tile_no_anim.h"
#include "scenes/room/room_parts.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "state/house/obj_house.h"
#include "state/shop/obj_shop_snake_skin.h"

using namespace theme;

namespace {

using Slot = UIDecorationItemTileNoAnim;

/// Its art has more ceiling and floor than a 16:9 screen shows, for a taller one, and more wall for a wider one.
constexpr Vec2 kDenSize{2880, 1520};
/// As far back as the room can stand, so that the furniture keeps clear of the bars.
constexpr float kFarthest = 0.88F;
/// The touch area of a control on a decoration, in the den's units, which the den shows at `kFarthest` or larger.
constexpr float kControlSide = Control::kMinTouchSize / kFarthest + 4;
constexpr int kStyleCount = 2;

struct Spot {
  int decorationId;
  const char* name;
  const char* art;
  Vec2 position;
  Vec2 size;
  /// From the decoration to its controls.
  Vec2 controls;
};

/// From the back of the room to its front.
constexpr Spot kSpots[] = {
    {5010106, "Window", "window", {0, 250}, {480, 420}, {0, -40}},
    {5010104, "Shelf", "shelf", {-480, 290}, {340, 280}, {-20, -20}},
    {5010101, "Rug", "rug", {0, -390}, {900, 260}, {-270, 10}},
    {5010102, "Lamp", "lamp", {-430, -70}, {260, 520}, {0, 10}},
    {5010107, "Tank", "tank", {520, -70}, {300, 420}, {0, -50}},
    {5010105, "Sofa", "sofa", {10, -150}, {620, 340}, {0, 20}},
    {5010103, "Plant", "plant", {-600, -300}, {260, 380}, {0, -40}},
};

/// Stars and sparkles that fly apart and fade, once or again and again.
void BuildSparkles(SceneObject& burst, float radius, bool repeats) {
  constexpr int kCount = 14;
  constexpr float kSeconds = 0.9F;
  burst.Rect().Set(Sized({0, 0}));
  for (int i = 0; i < kCount; ++i) {
    const bool isStar = i % 2 == 0;
    Image& spark = Picture(burst, "Spark", isStar ? "Icons/item_star" : "Kit/sparkle", Sized({84, 84}));
    const Vec2 end = Direction(360.F * static_cast<float>(i) / kCount) * radius * (isStar ? 1 : 0.7F);
    Animate(spark.Object(), [&spark, end, repeats](float seconds) {
      const float t = repeats ? std::fmod(seconds / kSeconds, 1.F) : Clamp01(seconds / kSeconds);
      spark.Object().SetLocalPosition(end * Eased(Ease::OutCubic, t));
      spark.Object().SetLocalRotation(200 * t);
      spark.SetAlpha(1 - Eased(Ease::InCubic, t));
    });
  }
}

Slot& BuildLooks(SceneObject& den, const Spot& spot) {
  SceneObject& place = AddRect(den, spot.name, Centered(spot.position, spot.size));
  auto& slot = place.Add<Slot>();
  slot.m_decorationID = spot.decorationId;
  slot.m_default = {Picture(place, "Worn", fmt::format("Room/{}_old", spot.art)).Object()};
  for (int style = 0; style < kStyleCount; ++style) {
    SceneObject& look = Picture(place, fmt::format("Style{}", style), fmt::format("Room/{}_new", spot.art)).Object();
    auto& drop = look.Add<RoomAnim>();
    drop.fromPos = {0, 200};
    drop.toPos = {0, -20};
    slot.m_decorationList.emplace_back(Hidden(look));
  }
  slot.m_effectParent = AddRect(place, "Effects");
  BuildSparkles(Hidden(slot.m_effectParent->AddChild("Sparkles")), 200, true);
  slot.m_endEffect = {"Finish", [](SceneObject& burst) { BuildSparkles(burst, 330, false); }};
  return slot;
}

/// A hammer at work, and the price flying to it star by star.
SceneObject& BuildWork(SceneObject& parent, SceneObject& starCounter, int stars) {
  constexpr float kFlightSeconds = 0.7F;
  SceneObject& work = Hidden(AddRect(parent, "Work", Sized({0, 0})));
  Shine(work, Sized({340, 340}));
  SceneObject& hammer = Picture(work, "Hammer", "Icons/hammer", Sized({170, 170})).Object();
  Animate(hammer, [&hammer](float seconds) { hammer.SetLocalRotation(50 * std::abs(std::sin(seconds * 9)) - 30); });
  for (int i = 0; i < stars; ++i) {
    SceneObject& star = Picture(work, "Star", "Icons/item_star", Sized({100, 100})).Object();
    Animate(star, [&, delay = static_cast<float>(i) * Slot::kStarInterval](float seconds) {
      const float t = (seconds - delay) / kFlightSeconds;
      star.SetLocalScale(t > 0 && t < 1 ? 1 + 0.5F * std::sin(t * kPi) : 0);
      star.SetPosition(Lerp(starCounter.Position(), work.Position(), Eased(Ease::InOutQuad, Clamp01(t))));
    });
  }
  return work;
}

/// A bubble with the new look over a price tag.
void BuildOffer(Slot& slot, SceneObject& parent) {
  slot.m_unlockableBtn = BareButton(parent, "Buy", "", Centered({0, 30}, {220, 260}));
  SceneObject& look = Bob(AddRect(slot.m_unlockableBtn->Object(), "Look"), 7);
  Shine(look, Centered({0, 36}, {380, 380}));
  SceneObject& bubble = Box(look, "Bubble", "Kit/bubble", At(Anchor::kTop, {0, 0}, {190, 190})).Object();
  slot.m_icon = Picture(bubble, "Icon", "", Fill({22, 14, 22, 34}));
  SceneObject& tag = Box(look, "Price", "Kit/button_green", BottomBand(0, 104, 4)).Object();
  Picture(tag, "Star", "Icons/item_star", Centered({-40, 6}, {76, 76}));
  slot.m_unlockStarNum = Label(tag, "Count", "", Outlined(kLarge + 8), Centered({42, 5}, {80, 80}));
}

void BuildControls(Slot& slot, SceneObject& parent, const Spot& spot, SceneObject& starCounter) {
  SceneObject& place = AddRect(parent, spot.name, Centered(spot.position + spot.controls, {0, 0}));
  SceneObject& choices = AddRect(place, "Choices");
  slot.m_unLock = Hidden(PopIn(AddRect(choices, "Controls")));
  // Both take taps beyond their badges.
  slot.m_lockImg = BareButton(*slot.m_unLock, "Locked", "", Sized(Vec2(kControlSide)));
  SceneObject& lock = Picture(slot.m_lockImg->Object(), "Badge", "Kit/round_violet", Sized({104, 104})).Object();
  Picture(lock, "Icon", "Icons/lock", Fill({20, 16, 20, 24}));
  slot.m_unlockedBtn = BareButton(*slot.m_unLock, "Bought", "", Sized(Vec2(kControlSide)));
  Picture(slot.m_unlockedBtn->Object(), "Check", "Icons/check", Sized({72, 72}));
  BuildOffer(slot, *slot.m_unLock);

  const int price = PlayerHouse().rooms.front()->Decoration(spot.decorationId).UnlockNeedStar();
  slot.m_work = BuildWork(place, starCounter, price);
  slot.m_choices = choices;
}

/// The player's own snake, at home on the rug.
void BuildResident(SceneObject& den) {
  SnakeIdle& snake = SkinPreview(den, "Resident", Centered({90, -385}, {480, 170}), true, 0.45F);
  snake.RefreshUI(PlayerSkins().CurrentUseItem());
  PlayerSkins().onWorn.Add(&snake, [&snake](int worn) { snake.RefreshUI(worn); });
}

void BuildFirelight(SceneObject& den) {
  Image& glow = Box(den, "Firelight", "Kit/glow", Centered({990, -130}, {620, 620}), ShadesOf(Hue::Gold).body);
  Animate(glow.Object(), [&glow](float seconds) {
    glow.SetAlpha(0.3F + 0.06F * std::sin(seconds * 7) + 0.05F * std::sin(seconds * 11.3F));
  });
}

}  // namespace

List<Handle<SceneObject>> BuildDen(SceneObject& page, SceneObject& starCounter) {
  SceneObject& den = Box(page, "Den", "Room/room_back", Centered({0, RoomStrip::kBarHeight / 2}, kDenSize)).Object();
  den.Get<Image>().SetRaycastTarget(true);
  den.Add<UIEmptyMaskEvent>();
  // As wide as the screen or wider; a taller screen sees more of the ceiling and the floor, and the door and the
  // hearth stay in view.
  OnResize(den, [&den] { den.SetLocalScale(std::max(kFarthest, Screen::Size().x / kDenSize.x)); });
  BuildFirelight(den);

  SceneObject& looks = AddRect(den, "Decorations");
  BuildResident(den);
  SceneObject& spots = AddRect(den, "Spots");
  List<Handle<SceneObject>> controls;
  for (const Spot& spot : kSpots) {
    Slot& slot = BuildLooks(looks, spot);
    BuildControls(slot, spots, spot, starCounter);
    controls.push_back(slot.m_unLock);
  }
  return controls;
}
