#include "arena/rival/rival_spawner.h"

#include "arena/match/snake_manager.h"
#include "arena/match/team_roster.h"
#include "arena/player/snake_player.h"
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
/// A rival sets off to the right and keeps on until its first decision, its body unfolding behind it, so one that
/// appears in another snake's lane runs into it or is run into. A lane is this wide on either side of a snake...
constexpr float kLaneHalfWidth = 2;
/// ...and this many times as long, ahead and behind.
constexpr float kLaneStretch = 3;
/// Where the band is crowded, as it is at the start of a match, the clearest of these draws.
constexpr int kDraws = 12;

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

/// A distance in which a point ahead or behind counts for less than one to the side.
float LaneDistance(Vec2 from, Vec2 to) { return Length({(to.x - from.x) / kLaneStretch, to.y - from.y}); }

/// Where all of a body's segments stand, while the chain's promise of the last step holds.
const Bounds* BodyArea(const SnakeBase& snake) {
  const List<SceneObject*>& segments = snake.Segments();
  return segments.empty() ? nullptr : segments.front()->Parent()->ChildBounds();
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
  try {
    snake.Init(m_snakeIDTemp++, InitSnakeAIPos(inSafeZone));
  } catch (const std::exception&) {
    // A rival that its rows could not make must not run half made.
    snake.Object().SetActive(false);
    snake.Object().Destroy();
    throw;
  }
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
  Vec2 clearest{};
  float clearance = -1;
  for (int draw = 0; draw < kDraws && clearance < kLaneHalfWidth; ++draw) {
    const Vec2 point = DrawSpawnPoint(inSafeZone);
    if (const float distance = LaneDistanceToSnakes(point); distance > clearance) {
      clearest = point;
      clearance = distance;
    }
  }
  return clearest;
}

Vec2 RivalSpawner::DrawSpawnPoint(bool inSafeZone) const {
  const Vec2 point = glm::clamp(Random::PointIn(DrawBandAround(ViewBounds())), m_snakeAIPosLimit.min + kWallClearance,
                                m_snakeAIPosLimit.max - kWallClearance);
  if (!inSafeZone) return point;
  const Vec2 center = m_whiteLine->Position();
  const float radius = kWhiteLineSize * m_whiteLine->LocalScale().x * 0.5F - kWhiteLinePadding;
  return Distance(point, center) > radius ? center + Normalized(point - center) * radius : point;
}

float RivalSpawner::LaneDistanceToSnakes(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  const auto measure = [&](const SnakeBase& snake) {
    if (snake.m_isDead) return;
    nearest = std::min(nearest, LaneDistance(point, snake.GetHeadParentPos()));
    // A crowded arena holds thousands of segments: a body whose promised area lies no nearer than a part already
    // found is passed over unread.
    if (const Bounds* area = BodyArea(snake);
        area && LaneDistance(point, glm::clamp(point, area->min, area->max)) >= nearest) {
      return;
    }
    for (const SceneObject* segment : snake.Segments()) {
      nearest = std::min(nearest, LaneDistance(point, segment->Position()));
    }
  };
  measure(*SnakeManager::Instance()->m_snakePlayer);
  for (const Handle<SnakeAI>& rival : m_snakeAIList) measure(*rival);
  return nearest;
}
