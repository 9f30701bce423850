/*
 * Works out what a match pays from the mode's row, the place and the kills. It changes no state:
 * the caller puts the sums into the bag.
 */
#include "ui/result/match_reward.h"

#include "data/mode_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"

namespace {

/// Each place from the mode's threshold up, and each kill from its threshold on, is worth one step.
int Earned(const LEVEL_TYPE_DATA& mode, int place, int kills) {
  // With a threshold of 3, place 1 gives three steps, place 3 one, and place 4 none, as the
  // maximum stops it from going negative.
  const int placeSteps = std::max(mode.EXREA_REWARD_OPEN[0] - place + 1, 0);
  const int killSteps = std::max(kills - mode.EXREA_REWARD_OPEN[1] + 1, 0);
  return mode.INITIAL_REWARD[1] + mode.EXREA_LEVELRANK_REWARD[1] * placeSteps + mode.EXREA_KILL_REWARD[1] * killSteps;
}

int Multiplied(int amount, float multiplier) { return FloorToInt(multiplier * static_cast<float>(amount)); }

}  // namespace

int CurrencyOf(GameMode mode) { return mode == GameMode::Activity ? GameConsts::ActivityCoinItemID : GameConsts::Coin; }

MatchReward MatchReward::For(const LEVEL_TYPE_DATA& mode, int place, int kills, float passMultiplier) {
  const int earned = Earned(mode, place, kills);
  if (mode.ID == GameConsts::GameModeActivityID) {
    // The race's video pays a fixed sum that does not depend on the match, so both video figures
    // are equal.
    const int video = Multiplied(GameConsts::ZooRaceResultADSReward, passMultiplier);
    return {GameConsts::ActivityCoinItemID, earned, Multiplied(earned, passMultiplier), video, video};
  }
  // With a factor of 3, a match that earned 100 pays 100 now, the video adds 200, and its button
  // shows 300.
  const int withVideo = earned * GameConsts::ResultCoinAdMul;
  return {GameConsts::Coin, earned, earned, withVideo - earned, withVideo};
}
