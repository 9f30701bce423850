#include "arena/rival/rival_spawner.h"

#include "arena/match/team_roster.h"
#include "arena/rival/snake_ai.h"
#include "arena/world/camera_move.h"
#include "engine/core/random.h"

namespace {

constexpr int kFirstSnakeID = 1001;
/// Rivals appear between these two distances outside the view.
constexpr float kPadding = 5;
constexpr float kMargin = 10;
constexpr float kWallClearance = 4;
/// The outline's diameter at scale 1, and how far inside it rivals appear.
constexpr float kWhiteLineSize = 17.58F;
constexpr float kWhiteLinePadding = 3;

Bounds DrawBandAround(const Bounds& view) {
  Bounds band{view.min - kMargin, view.max + kMargin};
  switch (Random::Range(0, 4)) {
    case 0: band.max.x = view.min.x - kPadding; break;
    case 1: band.min.x = view.max.x + kPadding; break;
    case 2: band.min.y = view.max.y + kPadding; break;
    default: band.max.y = view.min.y - kPadding;
  }
  return band;
}

}  // namespace

void RivalSpawner::Reset() {
  Clear();
  m_snakeAITemp = m_snakeAIParent->AddChild("SnakeAITemp");
  m_snakeIDTemp = kFirstSnakeID;
}

void RivalSpawner::Clear() {
  for (const Handle<SnakeAI>& snake : m_snakeAIList) snake->ClearSnake();
  m_snakeAIList.clear();
  if (SceneObject* container = std::exchange(m_snakeAITemp, nullptr).Get()) {
    // Destruction waits for the end of the frame; until then the old heads must not meet the new.
    container->SetActive(false);
    container->Destroy();
  }
}

SnakeAI& RivalSpawner::Spawn(std::optional<TeamRankType> team, int startScore, bool inSafeZone) {
  auto& snake = m_snakeAI.Instantiate(*m_snakeAITemp).Get<SnakeAI>();
  if (team) JoinTeam(snake, *team);
  snake.SetFoodScore(startScore);
  snake.Init(m_snakeIDTemp++, InitSnakeAIPos(inSafeZone));
  m_snakeAIList.emplace_back(snake);
  return snake;
}

void RivalSpawner::Remove(int snakeID) {
  SnakeAI* snake = Find(snakeID);
  if (!snake) return;
  snake->ClearSnake();
  snake->Object().Destroy();
  m_snakeAIList.Remove(snake);
}

SnakeAI* RivalSpawner::Find(int snakeID) const {
  const auto found = std::ranges::find(m_snakeAIList, snakeID, [](const auto& snake) { return snake->m_snakeID; });
  return found == m_snakeAIList.end() ? nullptr : found->Get();
}

Vec2 RivalSpawner::InitSnakeAIPos(bool inSafeZone) const {
  const Vec2 point = glm::clamp(Random::PointIn(DrawBandAround(ViewBounds())), m_snakeAIPosLimit.min + kWallClearance,
                                m_snakeAIPosLimit.max - kWallClearance);
  if (!inSafeZone) return point;
  const Vec2 center = m_whiteLine->Position();
  const float radius = kWhiteLineSize * m_whiteLine->LocalScale().x * 0.5F - kWhiteLinePadding;
  return Distance(point, center) > radius ? center + Normalized(point - center) * radius : point;
}
