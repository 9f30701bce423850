/*
 * Plays the snake through the same joystick a finger would use. On a thinking frame, Act gathers
 * an Outlook with LookAround, lets Noticed swap its hazards for older ones, asks ChooseHeading for
 * a direction and feeds the result in as a finger move. `m_grip` is set only while the finger is
 * down: Grab sets it and Lift clears it. Lift also empties the remembered sightings, so each new
 * grip starts with fresh ones.
 */
#include "driver/bot.h"

#include "arena/arena_tags.h"
#include "arena/field/food.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/camera_move.h"
#include "arena/world/mini_map.h"
#include "data/snake_tables.h"
#include "driver/arena_view.h"
#include "driver/pilot.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"

namespace {

constexpr FingerId kFinger = -101;
constexpr int kFramesPerThought = 6;
// Three thoughts of six frames are 18 frames, or 0.3 s at 60 frames a second.
constexpr size_t kThoughtsToReact = 3;
/// A look at the counters or the minimap, some five seconds after the last.
constexpr int kThoughtsPerGlance = 7;
constexpr double kGlanceChance = 0.02;
/// Degrees to either side.
constexpr float kAimError = 8;

float SpeedOf(const SnakeBase& snake) {
  return snake.CurrentSpeed() * TableHolder<SNAKE_DATA>::Para()[snake.m_skinID].BODY_INTERVAL;
}

void SeeSnake(const SnakeBase& snake, const Bounds& view, Outlook& outlook) {
  const auto see = [&](Vec2 position, Vec2 velocity) {
    const float radius = snake.m_currentScale.x;
    // Tested with the whole box around the disc, so a snake that only pokes into the view is seen
    // too.
    if (view.Overlaps(Bounds::Around(position, Vec2(radius))))
      outlook.hazards.push_back({{position, radius}, velocity});
  };
  see(snake.GetHeadParentPos(), Direction(snake.CurrentHeading()) * SpeedOf(snake));
  constexpr int kOverlappingSegments = 3;
  // Neighbouring segments overlap, so every third one is enough to outline the body: of ten, those
  // at 0, 3, 6 and 9. They count as standing still; only the head is given a velocity.
  for (int i = 0; i < snake.Segments().Count(); i += kOverlappingSegments) {
    see(snake.Segments()[i]->LocalPosition(), Vec2(0));
  }
}

void SeeField(const Bounds& view, Outlook& outlook) {
  constexpr float kWorthOfAnExtra = 4;
  std::vector<Collider*> near;
  // Half the diagonal makes a circle that reaches the corners of the view. It also takes in things
  // beyond the edges, which the loop drops.
  OverlapCircle(view.Center(), Length(view.Size()) / 2, kAllLayers, near);
  for (const Collider* collider : near) {
    const SceneObject& object = collider->Object();
    const Vec2 position = object.Position();
    // Asked before the view test, since the zone's centre may lie off the screen while the zone
    // still matters.
    if (object.Tag() == ArenaTag::kSafeZone) {
      outlook.zone = ZoneDisc(object);
    } else if (!view.Contains(position)) {
      continue;
    } else if (object.Tag() == ArenaTag::kFood) {
      // The root dampens large scores: a food of score 16 is worth 4, as much as an extra, and one
      // of score 1 or less is worth 1.
      outlook.treats.push_back({position, std::sqrt(static_cast<float>(std::max(object.Get<Food>().Score(), 1)))});
    } else if (object.Tag() == ArenaTag::kBoost || object.Tag() == ArenaTag::kCoin) {
      outlook.treats.push_back({position, kWorthOfAnExtra});
    }
  }
}

Outlook LookAround(const SnakeManager& match) {
  const SnakePlayer& player = *match.m_snakePlayer;
  const Bounds view = ViewBounds();
  Outlook outlook{.head = {player.GetHeadParentPos(), player.m_currentScale.x},
                  .heading = player.CurrentHeading(),
                  .speed = SpeedOf(player),
                  .walls = match.m_rivals.m_snakeAIPosLimit};
  for (const SnakeBase* snake : ListSnakes(match)) {
    const bool isTeammate = match.m_currentGameMode == GameMode::Team && snake->m_teamType == player.m_teamType;
    if (snake != &player && !snake->m_isDead && !isTeammate) SeeSnake(*snake, view, outlook);
  }
  SeeField(view, outlook);
  // The outline counts as the next zone only when a present zone was found above.
  if (const Handle<SceneObject>& outline = match.m_rivals.m_whiteLine; outlook.zone && outline->IsActiveInHierarchy()) {
    outlook.nextZone = {outline->Position(), MiniMap::m_lengthRatio / 2 * outline->WorldScale().x};
  }
  return outlook;
}

bool CanSteer(const SnakeManager& match) {
  const SnakePlayer& player = *match.m_snakePlayer;
  return !App::IsSuspended() && !match.m_isGameOver && player.IsRunning() && !player.m_isDead &&
         player.m_joystick->Responds();
}

/// Whether a finger can come down at `point` and circle it without touching anything but the joystick.
bool HasRoomAt(const Joystick& joystick, Vec2 point) {
  // Eight points on the rim and then the centre must all hit this joystick; another control over
  // any of them rules the place out.
  for (int degrees = 0; degrees < 360; degrees += 45) {
    const Vec2 rim = point + Direction(static_cast<float>(degrees)) * joystick.Radius();
    if (EventSystem::ControlAt(rim) != &joystick) return false;
  }
  return EventSystem::ControlAt(point) == &joystick;
}

}  // namespace

void Bot::Act() {
  if (App::IsPaused()) return;
  const SnakeManager* match = FindMatch();
  if (!match || !CanSteer(*match)) return Lift();
  // Counts down from 5 after a thought, so five calls return here and the sixth thinks again.
  if (m_framesToThought-- > 0) return;
  m_framesToThought = kFramesPerThought - 1;

  const Joystick& joystick = *match->m_snakePlayer->m_joystick;
  if (!joystick.IsHeld()) Grab(joystick);
  // Grab may have found no free place; the next thought tries again.
  if (!m_grip) return;
  const float heading = ChooseHeading(Noticed(LookAround(*match))) + m_random.Range(-kAimError, kAimError);
  Input::FeedFingerMove(kFinger, *m_grip + Direction(heading) * joystick.Radius());
}

Outlook Bot::Noticed(Outlook outlook) {
  const auto isBehind = [&](const Outlook::Hazard& hazard) {
    return glm::dot(hazard.disc.center - outlook.head.center, Direction(outlook.heading)) < 0;
  };
  std::erase_if(outlook.hazards, isBehind);
  // During a glance away the last sighting is queued again, so the hazards freeze while treats,
  // zones and the bot's own position stay current. With nothing remembered yet, it has to look.
  m_sightings.push_back(IsGlancingAway() && !m_sightings.empty() ? m_sightings.back() : outlook.hazards);
  if (m_sightings.size() > kThoughtsToReact + 1) m_sightings.pop_front();
  // Four sightings are kept, so the front one is three thoughts old. Until the queue has filled,
  // the front is the first sighting since the grip.
  outlook.hazards = m_sightings.front();
  return outlook;
}

bool Bot::IsGlancingAway() {
  // The chance is drawn only between glances, and the thought that starts one is the first of its
  // seven.
  if (m_glanceThoughtsLeft == 0 && m_random.Fraction() < kGlanceChance) m_glanceThoughtsLeft = kThoughtsPerGlance;
  if (m_glanceThoughtsLeft == 0) return false;
  --m_glanceThoughtsLeft;
  return true;
}

void Bot::Grab(const Joystick& joystick) {
  Lift();
  const Bounds area = joystick.Object().Rect().WorldBounds();
  for (const Vec2 place : {Vec2(0.25F, 0.35F), Vec2(0.5F, 0.5F), Vec2(0.35F, 0.6F), Vec2(0.65F, 0.4F)}) {
    if (!HasRoomAt(joystick, area.At(place))) continue;
    m_grip = area.At(place);
    return Input::FeedFingerDown(kFinger, *m_grip);
  }
}

void Bot::Lift() {
  m_sightings.clear();
  // The finger goes up only if it was down, so Act can call this on every frame without steering.
  if (std::exchange(m_grip, std::nullopt)) Input::FeedFingerUp(kFinger);
}
