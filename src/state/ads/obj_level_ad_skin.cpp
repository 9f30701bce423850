/*
 * Fills a score bar for the current row of a chain and, after enough videos, gives that row's skin
 * and moves on. nextID is the place in the chain; at 0 or below IsUnlock is false, so no score is
 * added and no panel is offered. The score carries over between matches and launches, while the
 * video count does not.
 */
#include "state/ads/obj_level_ad_skin.h"

#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"

void ObjLevelADSkin::Init() {
  watchADCount = 0;
  Listen(EEventType::Logic_LevelADSkin_AddScore, this, &ObjLevelADSkin::AddScore);
  Listen(EEventType::Logic_LevelADSkin_Cancel, this, &ObjLevelADSkin::CancelSkinClaim);
  Listen(EEventType::Logic_LevelADSkin_CheckShow, this, &ObjLevelADSkin::CheckShowUI);
  Listen(EEventType::Logic_LevelADSkin_WatchADS, this, &ObjLevelADSkin::WathADCliamSkin);
}

bool ObjLevelADSkin::IsUnlock() const {
  return nextID > 0 && GameSaver::Record().achievement->m_gameCount >= GameConsts::LevelADSkin_GameCount;
}

const LEVEL_ADSKIN_DATA* ObjLevelADSkin::GetData(int id) { return DICT_LEVEL_ADSKIN::Para().Find(id); }

float ObjLevelADSkin::GetScoreProcess(float& last) const {
  // With a SCORE of 200, going from 150 to 230 points gives 0.75 in `last` and returns 1.15.
  const auto target = static_cast<float>(CurrentRow().SCORE);
  last = playerLastScore / target;
  return playerScore / target;
}

int ObjLevelADSkin::GetWatchADSCount(int& total) const {
  total = CurrentRow().WATCH_ADS_COUNT;
  return watchADCount;
}

void ObjLevelADSkin::AddScore(const IEvent& evt) {
  if (!IsUnlock()) return;
  playerLastScore = playerScore;
  playerScore += static_cast<float>(evt.GetParam1<int>());
}

void ObjLevelADSkin::CancelSkinClaim() {
  // Below a full bar there is nothing to turn down, so the score is kept for the next match.
  if (playerScore < static_cast<float>(CurrentRow().SCORE)) return;
  // Turning down a full bar forfeits it.
  ResetProgress();
  Raise(EEventType::Logic_LevelADSkin_Hide);
}

void ObjLevelADSkin::CheckShowUI() {
  if (IsUnlock() && IsWholeSkinOrTell(CurrentRow().REWARD_SKIN[0])) Raise(EEventType::Logic_LevelADSkin_Show);
}

void ObjLevelADSkin::WathADCliamSkin() {
  if (++watchADCount >= CurrentRow().WATCH_ADS_COUNT) CliamedSkin();
}

void ObjLevelADSkin::CliamedSkin() {
  const LEVEL_ADSKIN_DATA& row = CurrentRow();
  RequireWholeSkin(row.REWARD_SKIN[0]);
  // `row` still refers to the claimed row after nextID moves, which is why the skin below is taken
  // from it and not from CurrentRow.
  LastID = std::exchange(nextID, row.NEXT_ID);
  ResetProgress();
  PlayerSkins().GiveItem(row.REWARD_SKIN[0]);
  Raise(EEventType::Logic_LevelADSkin_Hide);
}

void ObjLevelADSkin::ResetProgress() {
  playerScore = 0;
  watchADCount = 0;
  playerLastScore = 0;
}

const LEVEL_ADSKIN_DATA& ObjLevelADSkin::CurrentRow() const { return DICT_LEVEL_ADSKIN::Para()[nextID]; }
