/*
 * Gives a pooled piece its sprite, score and size from tables, and takes it off the map by fading
 * or by being swallowed. A grid piece needs only Refresh; a dropped one then goes through
 * ComputeDropScore, which needs the base score that SetKind read.
 */
#include "arena/field/food.h"

#include "data/food_tables.h"
#include "engine/core/number_text.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/assets/assets_helper.h"
#include "framework/game_consts.h"

void Food::Refresh(int id, int uniqueID) {
  m_uniqueID = uniqueID;
  // Cleared before SetKind, which would otherwise size the piece by the drop score of its last
  // life.
  m_dropScore = 0;
  Renew();
  ShowEffect(false);
  SetKind(id);
}

void Food::SetKind(int id) {
  m_id = id;
  const FOOD_DATA* row = DICT_FOOD::Para().Find(id);
  if (!row) return Log::Warning("食物 id 不存在，请检查食物 id");
  m_spriteRenderer->SetSprite(TL::AssetsHelper::GetSprite(row->ATLAS, row->ICON));
  m_baseScore = row->INIT_SCORE[1];
  m_initSize = row->INIT_SIZE;

  // Vanish is already shrinking the scale, so a change of kind must not set it back.
  if (IsVanishing()) return;
  Object().SetLocalScale(m_initSize);
  if (m_dropScore != 0) Bigger();
}

// Rounds up: a base of 1 in a sum of 4 takes 2.5 of a score of 10, stored as 3.
void Food::ComputeDropScore(int scoreSum, int snakeFoodScore) {
  m_dropScore = m_baseScore;
  if (snakeFoodScore != 0 && scoreSum != 0) {
    const float share = static_cast<float>(m_baseScore) / static_cast<float>(scoreSum);
    m_dropScore = CeilToInt(share * static_cast<float>(snakeFoodScore));
  }
  Bigger();
}

void Food::Bigger() {
  const Table<FOODSIZE_LEVEL_DATA>& levels = DICT_FOODSIZE_LEVEL::Para();
  float size = m_initSize;
  // A step whose row is missing is passed over, as a snake's growth passes over one.
  for (const FOODSIZE_LEVEL_DATA* level = levels.FindOrNextAbove(1); level;) {
    if (m_dropScore < level->UPGRADE_SCORE[1]) break;
    size += level->ADD_SIZE;
    level = level->NEXT_ID == 0 ? nullptr : levels.FindOrNextAbove(level->NEXT_ID);
  }
  Object().SetLocalScale(std::min(size, GameConsts::FoodSizeMax));
}

void Food::StartExistTimer() { FadeAfter(GameConsts::FoodDropExistTime, GameConsts::FoodDropDisappearTime); }

void Food::ShowEffect(bool flag) { m_effect->SetActive(flag); }

void Food::Swallow(SceneObject& mouth) {
  // Given up at once, not only in OnGone when the shrinking ends.
  m_uniqueID = kGone;
  ShowEffect(false);
  // It follows the mouth without hanging under it, so it finds its way back to the pool even if the snake is destroyed.
  const Vec2 offset = mouth.ToLocal(Object().Position());
  TweenFloat(Object(), 1, 0, GameConsts::FoodAteDuration, [this, offset, target = Handle(mouth)](float remaining) {
    if (target) Object().SetLocalPosition(target->ToWorld(offset * remaining));
  });
  Vanish(GameConsts::FoodAteDuration);
}
