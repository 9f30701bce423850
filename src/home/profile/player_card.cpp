#include "home/profile/player_card.h"

#include <fmt/format.h>

#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"
#include "state/progress/obj_achievement.h"
#include "ui/panel/row_sprites.h"

const Sprite* PlayerAvatar() {
  return SpriteOf(DICT_PLAYER_PHOTO::Para()[GameSaver::Record().information->m_currentAvatarIndex]);
}

std::string PlayerLevelText() { return fmt::format("lv.{}", GameSaver::Record().achievement->m_level); }

float PlayerLevelProgress() {
  const ObjAchievement& progress = *GameSaver::Record().achievement;
  const int needed = DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP;
  return needed == 0 ? 1 : static_cast<float>(progress.m_exp) / static_cast<float>(needed);
}
