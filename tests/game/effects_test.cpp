/*
 * Plays the game's short effects (flying items, icons, sliding and floating texts, tips) and
 * checks where they end, how long they hold and what they leave behind. They are started through
 * the flying manager or by raising an event, then time is run and the scene is read. The waits add
 * up within a test, so changing one shifts the moments that the later checks look at.
 */
#include "engine/app/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "framework/game_consts.h"
#include "support/game_test.h"
#include "ui/effects/popup_msg.h"
#include "ui/effects/ui_fly_effect_comp.h"
#include "ui/effects/ui_flying_manager.h"

namespace {

class EffectsTest : public GameTest {
 protected:
  static UIFlyingManager& Flights() { return *UIFlyingManager::Instance(); }
  static UIFlyEffectComp& Effects() { return *UIFlyEffectComp::Instance(); }
  static SceneObject& Center() { return *Flights().m_center; }
  static SceneObject& Copies() { return Effects().flyComp->Object().Child(0); }

  /// Flies `itemId` for as long as the manager says it takes, and expects every copy to end on that counter.
  void ExpectFlightTo(std::string_view counter, int itemId) {
    SCOPED_TRACE(counter);
    // The manager returns the length of the flight; the extra tenth of a second lets the last copy
    // land.
    Wait(Flights().PlayFlying(Center(), itemId) + 0.1);
    // Copies that have landed are switched off but stay where they ended, so their position can
    // still be compared with the counter's.
    for (const SceneObject* copy : Copies().Children()) {
      EXPECT_FALSE(copy->IsActive());
      EXPECT_LT(Distance(copy->Position(), ActiveObjectAt(counter).Position()), 1);
    }
  }
};

TEST_F(EffectsTest, ItemsFlyToTheirCounterOnTheTopmostScreenAndTheirCopiesAreReused) {
  Launch(12);
  ExpectFlightTo("Home/Coins/Icon", GameConsts::Coin);
  ExpectFlightTo("Home/Coins/Icon", GameConsts::RespawnCardID);
  // The shop now lies over the hub with a coin counter of its own, so the same item has to fly
  // there.
  Raise(EEventType::Logic_Show_UIShop);
  ExpectFlightTo("ShopPopUp/Coins/Icon", GameConsts::Coin);
  Tap("ShopPopUp/Close");

  Tap("Home/Play");
  Tap("Race/Play");
  ExpectFlightTo("Counters/RaceCoins/Icon", GameConsts::ActivityCoinPropID);
  // After four flights there are still only as many copies as one flight uses.
  EXPECT_EQ(Copies().ChildCount(), Effects().flyComp->m_num);
}

TEST_F(EffectsTest, IconsAndSlidingTextsShowTheirWordsAndThenRemoveThemselves) {
  Launch();
  const int restingCount = Flights().m_flyParent->ChildCount();
  Flights().FlyIcon(GameConsts::Coin, Center(), 1500);
  Flights().FlyTextHorizontal("Longer!");
  Wait(0.6);
  EXPECT_EQ(TextAt("FloatingIcon/Count"), "+1.5K");
  EXPECT_EQ(TextAt("SlidingText/Plate/Text"), "Longer!");
  // At 1.9 s the sliding text is still fully opaque; at 2.6 s both effects must be gone from the
  // parent, not merely hidden.
  Wait(1.3);
  EXPECT_EQ(ActiveObjectAt("SlidingText").Get<CanvasGroup>().Alpha(), 1);
  Wait(0.7);
  EXPECT_EQ(Flights().m_flyParent->ChildCount(), restingCount);
}

TEST_F(EffectsTest, ANewTipReplacesAFadingOneAndHoldsItsFullSecond) {
  Launch();
  const CanvasGroup& tip = *Scenes::Find<PopupMsg>()->canvasGroup;
  Raise(EEventType::Logic_PopupTips, std::string("Old"));
  // Late enough that the old tip is fading, so the new one has to undo a fade under way.
  Wait(1.25);
  EXPECT_LT(tip.Alpha(), 1);

  Raise(EEventType::Logic_PopupTips, std::string("New"));
  Wait(0.9);
  EXPECT_EQ(TextAt("Tip/Text"), "New");
  EXPECT_EQ(tip.Alpha(), 1);
  EXPECT_EQ(tip.Object().LocalPosition(), Vec2(0));
  // At 1.6 s after the new tip it is gone, so it did not start a second hold.
  Wait(0.7);
  EXPECT_FALSE(tip.Object().IsActive());
}

TEST_F(EffectsTest, FloatingTextsOverlapHoldByRealTimeAndAreReused) {
  Launch();
  SceneObject& texts = Effects().flyText->Object();
  const auto shown = [&texts] { return std::ranges::count_if(texts.Children(), &SceneObject::IsActive); };
  for (const bool isFrozen : {false, true}) {
    Flights().FlyText(Center(), "One");
    Raise(EEventType::Logic_FlyingText, std::string("Two"), Vec2(100));
    // A hold by game time would gain 0.6 s in the frozen round, and the texts would still be up at
    // the last check, 1.7 s after they began.
    Time::SetScale(isFrozen ? 0 : 1);
    Wait(0.6);
    Time::SetScale(1);
    Wait(0.8);
    EXPECT_EQ(shown(), 2);
    Wait(0.3);
    EXPECT_EQ(shown(), 0);
  }
  // Two rounds of two texts have made only two objects.
  EXPECT_EQ(texts.ChildCount(), 2);
}

}  // namespace
