#pragma once

#include "data/rank_tables.h"
#include "framework/game_consts.h"
#include "state/obj_base.h"

/// A ladder of skins: match scores fill a bar, and videos then claim its skin.
/// `Logic_LevelADSkin_AddScore` carries a match's score as an int.
struct ObjLevelADSkin : ObjBase {
  void Init();

  bool IsUnlock() const;
  static const LEVEL_ADSKIN_DATA* GetData(int id);
  /// The row being worked on; null once the ladder has ended.
  const LEVEL_ADSKIN_DATA* GetNextData() const { return GetData(nextID); }
  /// How full the bar is, and in `last` how full it was before the latest match. Both may pass 1.
  float GetScoreProcess(float& last) const;
  /// Unreached: the game never runs this.
  int GetWatchADSCount(int& total) const;

  int nextID = GameConsts::LevelADSkin_FirstID;
  int LastID = 0;  // the row claimed last
  float playerScore = 0;
  int watchADCount = 0;  // starts over at every launch
  float playerLastScore = 0;

  void Fields(auto& field) {
    field("nextID", nextID);
    field("LastID", LastID);
    field("playerScore", playerScore);
    field("watchADCount", watchADCount);
    field("playerLastScore", playerLastScore);
  }

 private:
  void AddScore(const IEvent& evt);
  void CancelSkinClaim();
  void CheckShowUI();
  void WathADCliamSkin();
  void CliamedSkin();
  void ResetProgress();
  const LEVEL_ADSKIN_DATA& CurrentRow() const;
};
