#include <fmt/format.h>

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/mode_tables.h"
#include "data/progress_tables.h"
#include "data/rank_tables.h"
#include "engine/app/screen.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/ads/obj_level_ad_skin.h"
#include "state/league/obj_ranking_chart.h"
#include "state/obj_player.h"
#include "state/profile/obj_tutorial.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"
#include "ui/panel/shop_link.h"

namespace {

// A control's touch area is at least 120 units a side, so that a thumb finds it on a phone, and every text stays within
// its box on every shape of screen.
class TouchAreaTest : public GameTest {
 protected:
  /// Fails for each control of the screen now up that is too small to touch, at 16:9 and at 21:9, and for each shown
  /// text that leaves its box, at those shapes and at 4:3.
  void ExpectRoomyAndFitting() {
    for (const Vec2 pixels : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
      Screen::SetPixelSize(pixels);
      Wait(0.5);
      if (pixels.x / pixels.y >= 16.0F / 9) ExpectRoomyControls(pixels);
      for (const ShownItem& item : ListShownItems()) {
        if (item.overflows)
          ADD_FAILURE() << fmt::format("\"{}\" at {} overflows at {}x{}", item.text, item.path, pixels.x, pixels.y);
      }
    }
    Screen::SetPixelSize({1280, 720});
    Wait(0.5);
  }

 private:
  static void ExpectRoomyControls(Vec2 pixels) {
    for (const ShownItem& item : ListSmallControls()) {
      const Vec2 units = item.pixels.Size() / Screen::PixelsPerUnit();
      ADD_FAILURE() << fmt::format("{} at {}x{} is {:.0f} x {:.0f}", item.path, pixels.x, pixels.y, units.x, units.y);
    }
  }
};

// The hub and what opens from it, and the match.

TEST_F(TouchAreaTest, Hub) {
  // Where entries are still locked, and then open.
  Launch(2);
  ExpectRoomyAndFitting();
  Launch(12);
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, ModePicker) {
  Launch(12);
  Tap("Home/Play");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Welcome) {
  LaunchFirstRun();
  GameSaver::Record().tutorial->isFirstGame = false;
  Relaunch();
  WaitUntilShown("Welcome");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, UnlockPopup) {
  Launch(5);
  Tap("Home/Play");
  Tap("Endless/Play");
  ObjAchievement& progress = *GameSaver::Record().achievement;
  progress.GetExp(DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP);
  Raise(EEventType::Logic_GameMode_Exit);
  WaitUntilShown("FeatureUnlock/Content/Continue");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Profile) {
  Launch(12);
  Tap("Home/Profile");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Tutorial) {
  LaunchFirstRun();
  WaitUntilShown("Tutorial");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, MatchHud) {
  Launch(12);
  Tap("Home/Play");
  Tap("Endless/Play");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, TeamMatchingAndTeamHud) {
  Launch(12);
  Tap("Home/Play");
  Tap("Team/Play");
  ExpectRoomyAndFitting();
  WaitUntil([] { return SnakeManager::Instance()->m_isGaming; });
  ExpectRoomyAndFitting();
}

}  // namespace

// Dialogs and popups, and the screens that end a match.
namespace {

constexpr int kEveryFeatureOpen = 12;

TEST_F(TouchAreaTest, SignInAndItsReward) {
  Launch(2);
  Tap("SignInEntry/SignIn");
  ExpectRoomyAndFitting();
  Tap("Actions/Claim");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, NewcomerPack) {
  Launch(kEveryFeatureOpen);
  Tap("NewcomerEntry/Newcomer");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, ScoreBonus) {
  Launch(kEveryFeatureOpen);
  Tap("BonusEntry/Bonus");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, StarterChallenge) {
  Launch(kEveryFeatureOpen);
  Tap("ChallengeEntry/Challenge");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, LeagueAndItsTiers) {
  Launch(kEveryFeatureOpen);
  Tap("LeagueEntry/League");
  ExpectRoomyAndFitting();
  Tap("Standing/Tiers");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Awards) {
  Launch(kEveryFeatureOpen, [] { GameSaver::Record().achievement->Set(AchievementType::Kill, 1000); });
  Tap("AwardsEntry/Awards");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, LuckySpinAndItsOdds) {
  Launch(kEveryFeatureOpen);
  Tap("SpinEntry/Spin");
  ExpectRoomyAndFitting();
  Tap("Body/Odds");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, SlotsAndItsOdds) {
  Launch(kEveryFeatureOpen);
  Tap("SlotsEntry/Slots");
  ExpectRoomyAndFitting();
  Tap("PayTable/Odds");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, ZooRaceAndItsPasses) {
  Launch(kEveryFeatureOpen);
  Tap("RaceEntry/Race");
  ExpectRoomyAndFitting();
  Tap("Track/Stop1");
  ExpectRoomyAndFitting();
  Tap("CloseBubble");
  Tap("Actions/Pass");
  ExpectRoomyAndFitting();
}

/// For the screens on the way out of a match.
class MatchEndTouchAreaTest : public TouchAreaTest {
 protected:
  static ObjPlayer& Record() { return GameSaver::Record(); }
  static SnakePlayer& Player() { return *SnakeManager::Instance()->m_snakePlayer; }

  /// `card` names the mode on the picker.
  void Play(const std::string& card) {
    Tap("Home/Play");
    Tap(card + "/Play");
    WaitUntil([] { return SnakeManager::Instance()->m_isGaming; }, 20);
  }

  void CrashIntoOffer() {
    WaitUntil([] { return Player().CanDie(); });
    Player().Dead();
    WaitUntilShown("Popups/Revive");
  }

  void WaitForResult() {
    WaitUntilShown("Popups/Result", 20);
    Wait(1.5);
  }
};

TEST_F(MatchEndTouchAreaTest, ReviveOfferAndResult) {
  Launch(kEveryFeatureOpen);
  Play("Endless");
  CrashIntoOffer();
  ExpectRoomyAndFitting();
  Tap("Paid/Frame/Close");
  WaitForResult();
  ExpectRoomyAndFitting();
}

TEST_F(MatchEndTouchAreaTest, TimeUp) {
  Launch(kEveryFeatureOpen);
  const_cast<LEVEL_TYPE_DATA&>(DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTimeID]).LEVEL_TIME = 3;
  Play("Time");
  WaitUntilShown("Popups/TimeUp");
  ExpectRoomyAndFitting();
}

// The team match ends on a table of every snake, a layout of its own.
TEST_F(MatchEndTouchAreaTest, TeamResult) {
  Launch(kEveryFeatureOpen);
  const_cast<LEVEL_TYPE_DATA&>(DICT_LEVEL_TYPE::Para()[GameConsts::GameModeTeamID]).LEVEL_TIME = 3;
  Play("Team");
  WaitForResult();
  ASSERT_TRUE(IsShown("Result/Frame/Body/Team/Board/Table"));
  ExpectRoomyAndFitting();
}

TEST_F(MatchEndTouchAreaTest, LeagueSettlement) {
  Launch(kEveryFeatureOpen,
         [] { Record().rankingChart->player->m_score = DICT_RANK_TIER::Para()[6010102].TIER_SCORE[1] - 1; });
  Play("Ranking");
  SnakeManager::Instance()->m_aliveSnakeSum = 2;
  WaitForResult();
  ExpectRoomyAndFitting();
  Tap("RewardPopUp/Frame/Actions/Collect");
  ExpectRoomyAndFitting();
}

TEST_F(MatchEndTouchAreaTest, SkinTrial) {
  Launch(1, [] {
    Record().achievement->m_gameCount = GameConsts::TrySkin_GameCount - 1;
    Record().levelADSkin->nextID = 0;
  });
  Play("Endless");
  CrashIntoOffer();
  Tap("Paid/Frame/Close");
  WaitForResult();
  Tap("Actions/Retry");
  WaitUntilShown("Popups/SkinTrial");
  ExpectRoomyAndFitting();
}

TEST_F(MatchEndTouchAreaTest, SkinByScore) {
  Launch(1, [] { Record().achievement->m_gameCount = GameConsts::LevelADSkin_GameCount; });
  Play("Endless");
  CrashIntoOffer();
  Player().m_foodScore = Record().levelADSkin->GetNextData()->SCORE;
  Tap("Paid/Frame/Close");
  WaitUntilShown("Popups/SkinByScore");
  ExpectRoomyAndFitting();
}

}  // namespace

// The shop, the closet and the room, with what opens over them.

TEST_F(TouchAreaTest, Shop) {
  Launch(30);
  Tap("ShopEntry/Shop");
  for (const UIShopPageType page : {UIShopPageType::Big, UIShopPageType::Item, UIShopPageType::Gold}) {
    Raise(EEventType::Logic_Show_UIShop, page);
    Wait(1);
    ExpectRoomyAndFitting();
  }
}

TEST_F(TouchAreaTest, Closet) {
  Launch(30);
  Tap("ClosetEntry/Closet");
  for (const char* tab : {"Tabs/Skins", "Tabs/Upgrades", "Tabs/Floors"}) {
    Tap(tab);
    ExpectRoomyAndFitting();
  }
}

TEST_F(TouchAreaTest, SkinTrial) {
  Launch(30);
  Raise(EEventType::Logic_TrySkin_Show, 4020204);
  Wait(1);
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Room) {
  Launch(12);
  Tap("RoomEntry/Room");
  ExpectRoomyAndFitting();
  Tap("Room/Decorate");
  ExpectRoomyAndFitting();
  Tap("WayBack/Done");
  Tap("Bottom/Menu");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, RoomBag) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Bottom/Menu");
  Tap("GamePlaying/OpenBag");
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, RoomCoins) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Tabs/CoinsTab");
  Wait(1);
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, RoomDialogs) {
  Launch(12);
  Tap("RoomEntry/Room");
  Tap("Counters/Stars");
  ExpectRoomyAndFitting();
  Tap("MoreStars/Frame/Actions/Okay");
  Raise(EEventType::Logic_Show_UIEnergyReward);
  Wait(1);
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, Checkout) {
  Launch(30);
  Tap("ShopEntry/Shop");
  Tap("NoAds/Buy");
  ASSERT_TRUE(IsShown("Checkout"));
  ExpectRoomyAndFitting();
}

TEST_F(TouchAreaTest, AdBreak) {
  Launch(30);
  Tap("ShopEntry/Shop");
  Tap("LuckyBag/Free");
  Tap("RewardPopUp/Frame/Actions/Collect");
  Tap("LuckyBag/Video");
  ASSERT_TRUE(IsVideoShown());
  ExpectRoomyAndFitting();
}
