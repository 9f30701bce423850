#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "state/game_mode.h"

class SnakeAI;

/// Makes the computer snakes of a match just out of the player's sight, and keeps the list of them.
class RivalSpawner {
 public:
  /// Removes every rival and starts an empty container, with the ids counting from the first again.
  void Reset();
  void Clear();
  /// With a team it wears that team's skin. `inSafeZone` keeps it within the zone's next circle.
  SnakeAI& Spawn(std::optional<TeamRankType> team, int startScore, bool inSafeZone);
  void Remove(int snakeID);
  /// Out of the player's sight and, as far as a few draws can tell, out of the other snakes' way.
  Vec2 InitSnakeAIPos(bool inSafeZone) const;

  /// In order of creation, with the dead that have yet to be removed.
  const List<Handle<SnakeAI>>& Snakes() const { return m_snakeAIList; }
  SnakeAI* Find(int snakeID) const;

  Template m_snakeAI;
  Handle<SceneObject> m_snakeAIParent;
  /// The inside of the walls.
  Bounds m_snakeAIPosLimit;
  /// The outline of the safe zone's next circle.
  Handle<SceneObject> m_whiteLine;

 private:
  Vec2 DrawSpawnPoint(bool inSafeZone) const;
  /// To the nearest part of a live snake, the player's included.
  float LaneDistanceToSnakes(Vec2 point) const;

  /// The container of this match's snakes.
  Handle<SceneObject> m_snakeAITemp;
  List<Handle<SnakeAI>> m_snakeAIList;
  int m_snakeIDTemp = 0;
};
