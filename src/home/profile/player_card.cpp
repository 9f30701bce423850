/*
 * Turns the saved record into the player's avatar, level text and level progress, reading it
 * afresh on each call.
 */
#include "home/profile/player_card.h"

#include <fmt/format.h>

#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"
#include "state/progress/obj_achievement.h"
#include "ui/panel/row_sprites.h"

const Sprite* PlayerAvatar() {
  const int avatar = GameSaver::Record().information->m_currentAvatarIndex;
  // None was chosen when the record began, since the table had no first avatar.
  if (avatar == 0) ThrowMissingRow(PLAYER_PHOTO_DATA::kTable, "INITIAL", "1");
  return SpriteOf(DICT_PLAYER_PHOTO::Para()[avatar]);
}

std::string PlayerLevelText() { return fmt::format("lv.{}", GameSaver::Record().achievement->m_level); }

float PlayerLevelProgress() {
  const ObjAchievement& progress = *GameSaver::Record().achievement;
  const int needed = DICT_PLAYER_LEVEL::Para()[progress.m_level].EXP;
  // With 30 of 120 points the result is 0.25. A level that needs 0 counts as full, which also
  // avoids dividing by zero.
  return needed == 0 ? 1 : static_cast<float>(progress.m_exp) / static_cast<float>(needed);
}
