#pragma once

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/mode_tables.h"
#include "state/inventory/obj_bag.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "support/game_test.h"

/// For journeys through the screens that end a match.
class MatchEndTest : public GameTest {
 protected:
  static constexpr int kEveryModeOpen = 12;
  /// Enough for a snake that nobody steers to reach the wall.
  static constexpr double kLongestLife = 60;

  static SnakeManager& Match() { return *SnakeManager::Instance(); }
  static SnakePlayer& Player() { return *Match().m_snakePlayer; }
  static ObjPlayer& Record() { return GameSaver::Record(); }
  static int MatchesPlayed() { return Record().achievement->m_gameCount; }
  static double Coins() { return PlayerBag().Count(GameConsts::Coin); }
  static void SetCount(int item, double count) {
    ObjItem& entry = PlayerBag().Item(item);
    entry.Add(count - entry.count);
  }
  /// For this launch.
  static LEVEL_TYPE_DATA& EditMode(int id) { return const_cast<LEVEL_TYPE_DATA&>(DICT_LEVEL_TYPE::Para()[id]); }

  /// `card` names the mode on the picker.
  void Play(const std::string& card) {
    Tap("Home/Play");
    Tap(card + "/Play");
    WaitForStart();
  }

  void WaitForStart() {
    WaitUntil([] { return !IsShown("Popups/Matching"); }, 20);
    ASSERT_TRUE(Match().m_isGaming && !Match().m_isGameOver && !Match().m_isGamePause);
  }

  /// Kills the player's snake as soon as it can be killed.
  void Crash() {
    WaitUntil([] { return Player().m_isDead || Player().CanDie(); });
    Player().Dead();
  }

  void CrashIntoOffer() {
    Crash();
    WaitUntilShown("Popups/Revive");
  }

  /// Until the reward has flown and the result takes taps.
  void WaitForResult(double maxSeconds = 10) {
    WaitUntilShown("Popups/Result", maxSeconds);
    Wait(1.5);
  }

  void CrashIntoResult() {
    CrashIntoOffer();
    Tap("Paid/Frame/Close");
    WaitForResult();
  }
};
