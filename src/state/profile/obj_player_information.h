#pragma once

#include <string>

#include "state/obj_base.h"

/// The player's nickname and avatar.
struct ObjPlayerInformation : ObjBase {
  ObjPlayerInformation();
  void Init();

  int m_currentAvatarIndex = 0;  // a PLAYER_PHOTO row
  std::string m_nickName;

  void Fields(auto& field) {
    field("m_currentAvatarIndex", m_currentAvatarIndex);
    field("m_nickName", m_nickName);
  }

 private:
  void TakeFirstAvatar();
};
