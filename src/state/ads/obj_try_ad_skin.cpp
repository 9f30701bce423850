/*
 * Offers a timed try of a skin that the player cannot use yet. CheckShowUI answers a request with
 * one of two events: the offer with a drawn skin, or a restart of the match. An accepted offer
 * comes back as Logic_TrySkin_Try with the skin's id.
 */
#include "state/ads/obj_try_ad_skin.h"

#include "data/snake_tables.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "state/fresh_draw.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop_snake_skin.h"

void ObjTryADSkin::Init() {
  Listen(EEventType::Logic_TrySkin_Try, this, &ObjTryADSkin::StartTrySkin);
  Listen(EEventType::Logic_TrySkin_CheckShow, this, &ObjTryADSkin::CheckShowUI);
  isShowed = false;
}

bool ObjTryADSkin::IsUnlock() const {
  return GameSaver::Record().achievement->m_gameCount >= GameConsts::TrySkin_GameCount && !isShowed;
}

List<int> ObjTryADSkin::GetTrySkinList() {
  List<int> candidates;
  for (const auto& skin : PlayerSkins().shopSnakeSkinItems) {
    // IsWholeSkin stands before the table lookup, so a row is read only for a skin that passes it.
    if (!skin->IsUsable() && IsWholeSkin(skin->m_tableId) && DICT_SNAKE::Para()[skin->m_tableId].ADS_TIME > 0)
      candidates.push_back(skin->m_tableId);
  }
  return candidates;
}

int ObjTryADSkin::RandomSkin() { return FreshPick(GetTrySkinList()); }

bool ObjTryADSkin::IsDruingTry(int id) { return PlayerSkins().IsWatchAdItem(id); }

void ObjTryADSkin::CheckShowUI() {
  if (CanShow()) {
    Raise(EEventType::Logic_TrySkin_Show, RandomSkin());
  } else {
    Raise(EEventType::Loigc_SnakeGameRestart);
  }
}

void ObjTryADSkin::StartTrySkin(const IEvent& evt) {
  const int id = evt.GetParam1<int>();
  // Rented before it is put on, because the skins on offer are ones that were not usable.
  PlayerSkins().RentItem(id, GameConsts::TrySkin_During);
  PlayerSkins().UseItem(id);
  Raise(EEventType::Logic_GameSetSnakePlayerSkin);
  Raise(EEventType::Logic_UIStartMenu_Refresh);
}
