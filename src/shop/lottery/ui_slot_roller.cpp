/*
 * Lays the symbols out as a vertical strip and runs it downward until a set distance is used up.
 * StartRoll computes that distance and Update spends it, so a remainder of 0 means rest. Init has
 * to build the strip before a roll.
 */
#include "shop/lottery/ui_slot_roller.h"

#include "data/lottery_tables.h"
#include "engine/app/time.h"
#include "ui/panel/row_sprites.h"

void UISlotRoller::Init() {
  m_idObjects.clear();
  for (const SLOTS_ITEMS_DATA& row : DICT_SLOTS_ITEMS::Para()) {
    const int index = m_idObjects.Count();
    if (!m_imgObjects.HasIndex(index)) m_imgObjects.emplace_back(symbol.Instantiate(Object()));
    m_imgObjects[index]->Child(1).Get<Image>().SetSprite(SpriteOf(row));
    m_imgObjects[index]->SetLocalPosition({0, yTop - objInterval * static_cast<float>(index)});
    m_idObjects.push_back(row.ID);
  }
  HideHighlights();
  m_totalDist = 0;
}

void UISlotRoller::StartRoll(int symbolId, int loops) {
  HideHighlights();
  m_spd = maxSpd;
  m_totalDist = GetMoveDist(symbolId, loops);
}

float UISlotRoller::GetMoveDist(int symbolId, int loops) const {
  // With 5 symbols 100 apart and 2 loops, a symbol at 200 travels 200 + 2 * 500 = 1200, and one at
  // -100 travels -100 + 3 * 500 = 1400.
  const float y = ObjectOf(symbolId).LocalPosition().y;
  // A symbol that is past the line has to come round first.
  return y + StripLength() * static_cast<float>(y < 0 ? loops + 1 : loops);
}

void UISlotRoller::Update() {
  if (!IsRolling()) return;
  const float length = StripLength();
  // Capped at what is left, so the symbol stops on the line however long the frame was.
  const float step = std::min(m_spd * Time::DeltaTime(), m_totalDist);
  // Slows down only within the last strip length; before that the ratio is clamped to 1.
  m_spd = Lerp(minSpd, maxSpd, Clamp01(m_totalDist / length));
  m_totalDist -= step;
  for (const Handle<SceneObject>& object : m_imgObjects) {
    const float belowTop = yTop - object->LocalPosition().y + step;
    // Wraps to the top and keeps the overshoot: with a length of 500, 510 below the top becomes
    // 10.
    object->SetLocalPosition({0, yTop - std::fmod(belowTop, length)});
  }
}

void UISlotRoller::HideHighlights() const {
  for (const Handle<SceneObject>& object : m_imgObjects) object->Child(0).SetActive(false);
}
