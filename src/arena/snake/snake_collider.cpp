/*
 * Turns the trigger contacts of a snake's head into deaths and kill credits. Entering the border
 * or leaving the active safe zone kills with no killer, while touching a head or body part goes
 * through `Touch`, which decides whether it counts. `Strike` then credits the killer, kills the
 * victim and raises the events.
 */
#include "arena/snake/snake_collider.h"

#include "arena/arena_tags.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "engine/physics/collider.h"
#include "framework/events/events.h"
#include "services/devices/vibrate_helper.h"
#include "state/obj_player.h"

namespace {

// `killerName` is a copy, so the event after `Dead` can still use it whatever the death does to
// the parts.
void Strike(SnakeBase& victim, int killerID, std::string killerName) {
  SnakeManager& match = *SnakeManager::Instance();
  const bool byPlayer = killerID == match.m_snakePlayer->m_snakePlayerID;
  // Counted first: this death may end the match, and the result reads the count.
  if (byPlayer) {
    ++match.m_snakePlayer->m_killSnakeSum;
  } else {
    match.AddKillNum(killerID);
  }
  victim.Dead();

  if (match.m_currentGameMode == GameMode::Ranking) {
    Raise(byPlayer ? EEventType::Logic_Snake_StruckDownByPlayer : EEventType::Logic_Snake_StruckDown,
          std::move(killerName), victim.m_snakeName);
  }
  if (!byPlayer) return;
  Raise(EEventType::Logic_UICommon_Refresh);
  Raise(EEventType::Logic_Snake_Kill);
  if (GameSaver::Record().isVibrate) VibrateHelper::SetVibrator(GameConsts::VibrateDuration);
}

}  // namespace

void SnakeCollider::OnTriggerEnter(Collider& other) {
  if (!snake->CanDie()) return;
  const std::string_view tag = other.Object().Tag();
  if (tag == ArenaTag::kBorder) {
    snake->Dead();
  } else if (tag == ArenaTag::kHead || tag == ArenaTag::kBodyPart) {
    Touch(other.Object().Get<SnakeBody>(), tag == ArenaTag::kHead);
  }
}

void SnakeCollider::OnTriggerExit(Collider& other) {
  // Only leaving a zone that is still active kills; an exit from one that is switched off is
  // ignored.
  if (other.Object().Tag() == ArenaTag::kSafeZone && other.Object().IsActiveInHierarchy()) snake->Dead();
}

void SnakeCollider::Touch(const SnakeBody& part, bool isHead) {
  const SnakeManager& match = *SnakeManager::Instance();
  const int killerID = part.m_snakeID;
  const bool isTeammate = match.m_currentGameMode == GameMode::Team && part.m_teamRankType == snake->m_teamType;
  // A snake's own parts, a teammate's parts in team mode and the parts of a dead snake are
  // harmless.
  if (killerID == snake->m_snakeID || isTeammate || match.IsSnakeDead(killerID)) return;

  // The player wins every meeting of heads.
  const bool meetsRivalHead = isHead && match.IsSnakeAI(killerID);
  // The player's snake survives here; the AI snake dies when its own collider reports the contact,
  // since the player's head does not count as a rival there.
  if (meetsRivalHead && !snake->m_isAI) return;
  Strike(*snake, killerID, part.m_snakeName);

  // A dead head touches nothing, so the other rival would never hear of this meeting.
  if (SnakeBase* rival = meetsRivalHead ? match.FindSnake(killerID) : nullptr; rival && rival->CanDie()) {
    // Two AI snakes kill each other: if 3 runs into the head of 5, 5 is credited first and then 3.
    // An invincible rival survives.
    Strike(*rival, snake->m_snakeID, snake->m_snakeName);
  }
}
