/*
 * Passes a sensor touch on as a dodge when it comes from the border, or from a head or body part
 * whose snake ID differs.
 */
#include "arena/rival/snake_ai_check_collision.h"

#include "arena/arena_tags.h"
#include "arena/rival/snake_ai.h"
#include "engine/physics/collider.h"

void SnakeAICheckCollision::OnTriggerEnter(Collider& other) {
  const SceneObject& object = other.Object();
  const bool isSnake = object.Tag() == ArenaTag::kHead || object.Tag() == ArenaTag::kBodyPart;
  const bool isOtherSnake = isSnake && object.Get<SnakeBody>().m_snakeID != m_snakeAI->m_snakeID;
  if (isOtherSnake || object.Tag() == ArenaTag::kBorder) m_snakeAI->Avoid();
}
