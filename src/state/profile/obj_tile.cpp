/*
 * Counts launches, and steps the chest from none (-1) to the first kind and then the second, where
 * it stays.
 */
#include "state/profile/obj_tile.h"

namespace {

constexpr int kSecondChestId = 3090200;

}  // namespace

void ObjTile::Init() {
  // The flag is saved, so it is cleared at each start.
  isFreeADAndBuy = false;
  ++gameTimes;
}

int ObjTile::GetNewChestId() {
  if (m_currentChestId == -1) {
    m_currentChestId = GameConsts::FirstChestId;
  } else if (m_currentChestId == GameConsts::FirstChestId) {
    m_currentChestId = kSecondChestId;
  }
  return m_currentChestId;
}
