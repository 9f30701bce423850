#include "state/profile/obj_player_information.h"

#include "data/progress_tables.h"
#include "framework/game_consts.h"

ObjPlayerInformation::ObjPlayerInformation() : m_nickName(GameConsts::NameDefault) {
  for (const auto& photo : DICT_PLAYER_PHOTO::Para()) {
    if (photo.INITIAL == 1) m_currentAvatarIndex = photo.ID;
  }
}
