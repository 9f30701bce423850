/*
 * Holds one flag per first-time moment and hands them by name to whatever visitor `Fields` is
 * called with. Every `isFirst` flag starts out true, so a fresh record counts each moment as still
 * to come. `IsOnTutorial` runs the other way: it starts false and is the one member that the
 * visitor never sees.
 */
#pragma once

#include "state/obj_base.h"

/// First-time flags. The game uses `isFirstGame` and `IsOnTutorial`; the rest only belong to the save format.
struct ObjTutorial : ObjBase {
  /// A tutorial step is on screen. Not saved.
  bool IsOnTutorial = false;

  bool isFirstGame = true;
  bool isFirstFullMap = true;
  bool isFirstSixStar = true;
  bool isFirstRewardExp = true;
  bool isFirstRewardEnergy = true;
  bool isFirstEnterNewArea = true;
  bool isFirstFreeBoxReplenishment = true;
  bool isFirstSevenLevelBoxClickFinished = true;
  bool isFirstGetFreeEnergy = true;
  bool isFirstGetAccelerator = true;
  bool isFirstClickCoin = true;
  bool isFirstEnergyBox = true;
  bool isFirstLucky = true;
  bool isFirstDailyTasks = true;
  // The odd name is also the key string in `Fields`. Changing the key would part the flag from
  // values stored under the old one.
  bool isFirstm_isFirstDailyReward = true;
  bool isFirstAchiecement = true;
  bool isFirstPiggyBank = true;
  bool isFirstProduct = true;
  bool isFirstPharaohTreasure = true;
  bool isFirstManorPass = true;
  bool isFirstUniversalCard = true;

  // Each flag is visited under a key equal to its member name. A flag added above but not here
  // would be back at true in each new object, whatever had happened before.
  void Fields(auto& field) {
    field("isFirstGame", isFirstGame);
    field("isFirstFullMap", isFirstFullMap);
    field("isFirstSixStar", isFirstSixStar);
    field("isFirstRewardExp", isFirstRewardExp);
    field("isFirstRewardEnergy", isFirstRewardEnergy);
    field("isFirstEnterNewArea", isFirstEnterNewArea);
    field("isFirstFreeBoxReplenishment", isFirstFreeBoxReplenishment);
    field("isFirstSevenLevelBoxClickFinished", isFirstSevenLevelBoxClickFinished);
    field("isFirstGetFreeEnergy", isFirstGetFreeEnergy);
    field("isFirstGetAccelerator", isFirstGetAccelerator);
    field("isFirstClickCoin", isFirstClickCoin);
    field("isFirstEnergyBox", isFirstEnergyBox);
    field("isFirstLucky", isFirstLucky);
    field("isFirstDailyTasks", isFirstDailyTasks);
    field("isFirstm_isFirstDailyReward", isFirstm_isFirstDailyReward);
    field("isFirstAchiecement", isFirstAchiecement);
    field("isFirstPiggyBank", isFirstPiggyBank);
    field("isFirstProduct", isFirstProduct);
    field("isFirstPharaohTreasure", isFirstPharaohTreasure);
    field("isFirstManorPass", isFirstManorPass);
    field("isFirstUniversalCard", isFirstUniversalCard);
  }
};
