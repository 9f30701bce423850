#include "state/profile/obj_player_information.h"

#include "data/progress_tables.h"
#include "framework/game_consts.h"

ObjPlayerInformation::ObjPlayerInformation() : m_nickName(GameConsts::NameDefault) { TakeFirstAvatar(); }

// A record begun while the table had no first avatar chose none, and takes the first once its row is back.
void ObjPlayerInformation::Init() {
  if (m_currentAvatarIndex == 0) TakeFirstAvatar();
}

void ObjPlayerInformation::TakeFirstAvatar() {
  for (const auto& photo : DICT_PLAYER_PHOTO::Para()) {
    if (photo.INITIAL == 1) m_currentAvatarIndex = photo.ID;
  }
}
