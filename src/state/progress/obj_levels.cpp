/*
 * Keeps a record for each LEVEL row and moves the current level along NEXT_ID. `Init` must run
 * first, because passing or unlocking a level only works on records that exist.
 */
#include "state/progress/obj_levels.h"

#include "data/mode_tables.h"
#include "framework/game_consts.h"
#include "framework/log/debugger.h"
#include "framework/save/game_saver.h"

void ObjLevelRecord::UpdateScore(int newScore) {
  score = newScore;
  bestScore = std::max(bestScore, newScore);
}

void ObjLevels::Init() {
  TL::Debugger::LogDebug("[Tavlo] 根据levels数据表创建关卡数据");
  // 0 stands for no level chosen yet.
  if (currentLevelID == 0) currentLevelID = GameConsts::Level_First;
  for (const auto& row : DICT_LEVEL::Para()) CreateLevel(row.ID);
}

ObjLevelRecord& ObjLevels::CreateLevel(int id) {
  TL::Debugger::Log("[Tavlo] 创建关卡 id={}", id);
  if (ObjLevelRecord* known = GetLevel(id)) {
    TL::Debugger::Log("[Tavlo] 创建关卡失败 已经存在 id={}", id);
    return *known;
  }
  TL::Debugger::Log("[Tavlo] 创建关卡成功 id={}", id);
  return *levels.emplace_back(std::make_shared<ObjLevelRecord>(id));
}

ObjLevelRecord* ObjLevels::GetLevel(int id) const { return FindEntry(levels, &ObjLevelRecord::levelID, id).get(); }

bool ObjLevels::LevelPassed(int score) {
  ObjLevelRecord* level = GetLevel(currentLevelID);
  if (!level) return false;
  level->UpdateScore(score);
  level->levelState = LevelState::Passed;

  // NEXT_ID is read before `LevelUnlock` changes `currentLevelID`. A 0 ends the chain, and the
  // last level then stays current.
  if (const int nextId = DICT_LEVEL::Para()[currentLevelID].NEXT_ID; nextId != 0) {
    LevelUnlock(nextId);
    GameSaver::Save();
  } else {
    TL::Debugger::Log("[Tavlo] 这是最后一关 {}", currentLevelID);
  }
  return true;
}

// Unlocking a level that was already passed sets it back to `Unlock`, while its scores stay. An id
// without a record leaves the current level alone.
bool ObjLevels::LevelUnlock(int id) {
  ObjLevelRecord* level = GetLevel(id);
  if (!level) return false;
  level->levelState = LevelState::Unlock;
  currentLevelID = id;
  return true;
}
