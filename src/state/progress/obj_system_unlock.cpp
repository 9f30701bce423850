/*
 * Opens features as the player's level reaches their threshold. At launch those already reached
 * are added without events; after that, each return home unlocks newly reached ones with their
 * events. The level comes from the achievement record, which must exist before `Init`.
 */
#include "state/progress/obj_system_unlock.h"

#include "framework/events/events.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"

namespace {

constexpr int kCommonPopup = 1;
constexpr int kTargetPopup = 2;

// Despite its name, UNLOCK_GAMES is compared with the player's level.
bool IsReached(const SYSTEM_DATA& feature) { return GameSaver::Record().achievement->m_level >= feature.UNLOCK_GAMES; }

}  // namespace

void ObjSystemUnlock::Init() {
  Listen(EEventType::Game_BackHome, this, &ObjSystemUnlock::CheckUnlockSystem);
  UnlockSilently();
}

const SYSTEM_DATA* ObjSystemUnlock::GetUnlockData(int id) { return DICT_SYSTEM::Para().Find(id); }

void ObjSystemUnlock::UnlockSystem(int id) {
  const SYSTEM_DATA* feature = GetUnlockData(id);
  // `Add` fails for a feature already in the set, so the events go out once however often the
  // player comes home.
  if (!feature || !unlockedSystem.Add(id)) return;
  Raise(EEventType::Logic_Unlock_System, id);
  if (feature->UNLOCK_TYPE == kCommonPopup) Raise(EEventType::Logic_Unlock_System_PopCommon, id);
  if (feature->UNLOCK_TYPE == kTargetPopup) Raise(EEventType::Logic_Unlock_System_PopTarget, id);
}

void ObjSystemUnlock::BrocastAllUnlockSystem() {
  UnlockSilently();
  // Loops over a copy, because a listener that unlocks a feature would change the set during the
  // walk.
  for (const int id : OrderedSet(unlockedSystem)) Raise(EEventType::Logic_Unlock_System, id);
}

void ObjSystemUnlock::CheckUnlockSystem() {
  for (const auto& feature : DICT_SYSTEM::Para()) {
    if (IsReached(feature)) UnlockSystem(feature.ID);
  }
}

void ObjSystemUnlock::UnlockSilently() {
  for (const auto& feature : DICT_SYSTEM::Para()) {
    if (IsReached(feature)) unlockedSystem.Add(feature.ID);
  }
}

bool IsFeatureUnlocked(int id) { return GameSaver::Record().unlock->IsUnlockSystem(id); }
