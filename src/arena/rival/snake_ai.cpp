/*
 * Steers a computer snake by timers. The slow one decides where to go: on with a charge, back
 * toward a player too far off, after food, or into a behaviour drawn by the weights of the
 * `SNAKE_AI` row. The fast ones switch bursts of speed on and off, sway the heading, and time a
 * charge. They meet in `m_snakeAIState`, the current food and `m_angle`, and a shake holds off
 * turns toward a target while it lasts. `Init` starts the timers, and a death stops the repeating
 * ones and asks for a successor.
 */
#include "arena/rival/snake_ai.h"

#include "arena/field/food.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/rival/weighted_draw.h"
#include "arena/snake/steering.h"
#include "data/snake_tables.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/log/debugger.h"
#include "framework/timer/timer.h"

namespace {

constexpr float kDecisionInterval = 2;
/// The period of the fast timers, and what their countdowns lose each time.
constexpr float kTick = 0.1F;
constexpr float kShakeSideInterval = 1;
/// A new target more than this many degrees off is turned to with the sharp step.
constexpr float kSharpTurnThreshold = 90;
constexpr float kSharpRotateStep = 20;
/// The `SNAKE_SKIN` value that asks for a random skin.
constexpr int kRandomSkin = 3;

/// In the order of `TYPE_CHANCE`.
enum class Behaviour { FindFood, GoAhead, Turn, Ram };

float DrawSeconds(const List<int>& range) { return static_cast<float>(Random::Range(range[0], range[1])); }

/// Takes a tick off `secondsLeft`; true when there was nothing left to take.
bool HasRunOut(float& secondsLeft) {
  // With 0.2 left, two calls return false and the third true, so a wait lasts about one tick
  // longer than its countdown.
  if (secondsLeft <= 0) return true;
  secondsLeft -= kTick;
  return false;
}

SnakePlayer& Player() { return *SnakeManager::Instance()->m_snakePlayer; }

}  // namespace

void SnakeAI::Init(int snakeID, Vec2 initPos) {
  constexpr size_t kUsualFoodInRange = 128;
  // Has to be set before `ChooseSkin`, which reads it; the skin's row can be looked up only after
  // that.
  aiData = &DICT_SNAKE_AI::Para()[SnakeManager::Instance()->m_currentAIDataID];
  ChooseSkin();
  const SNAKE_DATA& skin = DICT_SNAKE::Para()[m_skinID];
  SetSpeed(aiData->SPEED, aiData->SPEED_UP);
  SetRotateStep(aiData->TURN_SPEED);
  m_killSnakeSum = 0;
  m_foodDistance = skin.FOOD_RANGE;
  m_nearFood.reserve(kUsualFoodInRange);
  // Comes before the timers, whose ids are built from `m_snakeID`; if it throws, none of them has
  // been started.
  SnakeBase::Init(snakeID, initPos);

  // The step that steering goes back to is the skin's, not the `TURN_SPEED` of the AI row set
  // above.
  m_rotateStepTableData = skin.TURN_SPEED;
  // The drawn place in `AVOID_CHANCE` picks the entry of `AVOID_COUNT`, so each weight needs a
  // count. Weights of 70 and 30 with counts of 1 and 3 give three dodges to about three snakes in
  // ten.
  m_avoidCount = aiData->AVOID_COUNT[DrawByWeight(aiData->AVOID_CHANCE)];
  StopTimers();
  m_behaviourTimer = Repeat(kDecisionInterval, "", &SnakeAI::AIBehaviour);
  m_speedUpTimer = Repeat(kTick, "_speedup", &SnakeAI::CheckSpeedUp);
  m_shakeTimer = Repeat(kTick, "_shake", &SnakeAI::CheckShake);
}

void SnakeAI::ChooseSkin() {
  // In a team match the skin was already chosen with the team. Elsewhere, a row that does not ask
  // for a random skin leaves the present one.
  if (SnakeManager::Instance()->m_currentGameMode == GameMode::Team || aiData->SNAKE_SKIN != kRandomSkin) return;
  List<int> candidates;
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) {
    if (GameConsts::SnakeAISkinLst.Contains(skin.UNLOCK_TYPE) && IsWholeSkin(skin.ID)) candidates.push_back(skin.ID);
  }
  if (candidates.empty()) TL::Debugger::LogWarning("皮肤库里没有供AI蛇随机的皮肤,设置为初始皮肤");
  m_skinID = candidates.empty() ? StarterSkin() : Random::Pick(candidates);
}

// The id joins snake and purpose, as in `snakeID_1001_shake`, so that timers of different snakes
// stay apart.
TL::Timer& SnakeAI::Repeat(float period, std::string_view idSuffix, void (SnakeAI::*tick)()) {
  return StartTimer(this, period, tick)
      .SetLoops(TL::Timer::kEndless)
      .SetId(fmt::format("snakeID_{}{}", m_snakeID, idSuffix));
}

void SnakeAI::StopTimers() {
  for (const auto& timer : {m_behaviourTimer, m_speedUpTimer, m_shakeTimer, m_shakeSideTimer, m_gotoDieTimer}) {
    KillTimer(timer);
  }
}

void SnakeAI::OnDied() {
  StopTimers();
  SnakeManager::Instance()->Regenerate(m_teamType);
  PlaySound("13_SnakeDie");
}

// Deciding

void SnakeAI::AIBehaviour() {
  // Shares its countdown with the fast timer, so each decision takes one more tick off it.
  CheckSpeedUp();
  if (m_snakeAIState == SnakeAIState::GotoDie) {
    if (m_playerBody) ChangeDirectionToTarget(m_playerBody->Position());
    return;
  }

  const Vec2 playerHead = Player().GetHeadParentPos();
  if (SquaredLength(playerHead - GetHeadParentPos()) > Player().m_snakeDistance * Player().m_snakeDistance) {
    m_snakeAIState = SnakeAIState::FollowPlayer;
    ChangeDirectionToTarget(playerHead);
    return;
  }

  // Comes before the state is tested, since losing the food sets the state back to `Default`.
  CheckCurrentFood();
  if (m_snakeAIState == SnakeAIState::FindDeadFood) return;
  // The flag flips on the first decision to get this far, which goes for a random food near the
  // player instead of the nearest.
  if (!std::exchange(m_isFindFirstFood, true)) FindPlayerFood(true);
  const bool seeksFood = m_snakeAIState == SnakeAIState::FindPlayerFood || m_snakeAIState == SnakeAIState::FindNearFood;
  if (m_isAteFirstFood && !m_isGoAhead && !seeksFood) StrangeBehavior();
}

void SnakeAI::StrangeBehavior() {
  switch (static_cast<Behaviour>(DrawByWeight(aiData->TYPE_CHANCE))) {
    case Behaviour::FindFood: return FindFood();
    case Behaviour::GoAhead: return GoAhead();
    case Behaviour::Turn: return TurnAtRandom();
    case Behaviour::Ram: return RamPlayer();
  }
}

void SnakeAI::GoAhead() {
  m_isGoAhead = true;
  StartTimer(this, DrawSeconds(aiData->WALK_TIME), [this] { m_isGoAhead = false; });
}

void SnakeAI::TurnAtRandom() {
  if (m_isShake) return;
  const float angle = Random::Pick(aiData->TURN_ANGLE);
  ChangeRotateStep(m_rotateStepTableData);
  AimAt(WrapDegrees(m_angle + (Random::Range(0, 2) == 0 ? angle : -angle)));
}

void SnakeAI::RamPlayer() {
  m_playerBody = Player().GetRandomBody();
  if (!m_playerBody) return;
  ChangeDirectionToTarget(m_playerBody->Position());
  m_snakeAIState = SnakeAIState::GotoDie;
  m_gotoDieLimitTime = aiData->GODIE_TIME;
  // A charge that a drop interrupted is still running, and holds the dodges already.
  if (m_gotoDieTimer) return;
  // Without dodges `Avoid` does nothing, so the charge is not broken off before the collision. A
  // snake with 3 left has 0 while it charges and gets the 3 back in `CheckGotoDie`.
  m_avoidCountOrigin = std::exchange(m_avoidCount, 0);
  m_gotoDieTimer = Repeat(kTick, "_gotodie", &SnakeAI::CheckGotoDie);
}

void SnakeAI::CheckGotoDie() {
  if (HasRunOut(m_gotoDieLimitTime) || !m_playerBody) {
    // The handle is cleared as well, because `RamPlayer` takes a set one for a charge still
    // running.
    KillTimer(std::exchange(m_gotoDieTimer, nullptr));
    m_snakeAIState = SnakeAIState::Default;
    m_avoidCount = m_avoidCountOrigin;
  }
  if (m_playerBody) ChangeDirectionToTarget(m_playerBody->Position());
}

// Food

void SnakeAI::FindFood() {
  // Food near the player is tried first. If the one chosen lies within this snake's own range, the
  // second search returns at once; otherwise the nearest food around its own head, if there is
  // one, replaces it.
  FindPlayerFood(false);
  FindNearFood(false);
}

void SnakeAI::FindPlayerFood(bool isRandomFood) {
  if (HasFoodInRange()) return;
  m_snakeAIState = SnakeAIState::FindPlayerFood;
  ChaseOneOf(Player().m_foodColliderList, isRandomFood);
}

void SnakeAI::FindNearFood(bool isRandomFood) {
  if (HasFoodInRange()) return;
  m_snakeAIState = SnakeAIState::FindNearFood;
  OverlapCircle(GetHeadParentPos(), m_foodDistance, m_foodLayerMask, m_nearFood);
  ChaseOneOf(m_nearFood, isRandomFood);
}

bool SnakeAI::HasFoodInRange() const {
  return m_currentFood && SquaredDistanceTo(*m_currentFood) <= m_foodDistance * m_foodDistance;
}

void SnakeAI::ChaseOneOf(const std::vector<Collider*>& candidates, bool isRandomFood) {
  if (candidates.empty()) return;
  const auto distance = [this](const Collider* food) { return SquaredDistanceTo(*food); };
  const Collider* choice = isRandomFood ? Random::Pick(candidates) : std::ranges::min(candidates, {}, distance);
  SetCurrentFood(choice->Object().Get<Food>());
  SteerToCurrentFood();
}

// `places` must hold the position of each food in `deadFoodList`, in the same order, as the index
// found in one is used in the other. Even an empty drop ends a shake and resets the state.
void SnakeAI::FindDeadFood(const List<Food*>& deadFoodList, std::span<const Vec2> places) {
  StopShake();
  m_snakeAIState = SnakeAIState::Default;
  if (deadFoodList.empty()) return;
  // The head once for the whole drop, which may be hundreds of foods for each rival.
  const Vec2 head = GetHeadParentPos();
  const auto nearest = std::ranges::min_element(places, {}, [head](Vec2 place) { return SquaredLength(place - head); });
  SetCurrentFood(*deadFoodList[nearest - places.begin()]);
  // Too far for a dash, the food is still remembered: the state stays `Default`, and a later
  // decision may turn toward it.
  if (SquaredDistanceTo(*m_currentFood) > aiData->DEADFOOD_RANGE * aiData->DEADFOOD_RANGE) return;
  m_snakeAIState = SnakeAIState::FindDeadFood;
  SteerToCurrentFood();
  SetBurst(true);
}

void SnakeAI::SetCurrentFood(Food& food) {
  m_currentFood = food;
  // Kept beside the handle, because the same object can come to stand for another food; a changed
  // id then tells that the target is gone.
  m_currentFoodUniqueID = food.m_uniqueID;
}

void SnakeAI::SteerToCurrentFood() {
  const SceneObject& food = m_currentFood->Object();
  // With the food gone, the facing taken as a point sends the snake toward the middle of the arena.
  ChangeDirectionToTarget(food.IsActiveInHierarchy() ? food.Position() : m_headParent->Facing());
}

void SnakeAI::CheckCurrentFood() {
  if (!m_currentFood) return;
  if (m_currentFood->m_uniqueID == m_currentFoodUniqueID) {
    ChangeDirectionToTarget(m_currentFood->Object().Position());
  } else {
    ForgetFood();
  }
}

void SnakeAI::CheckAteFood(Food& food) {
  if (m_currentFood.Get() == &food) ForgetFood();
}

void SnakeAI::ForgetFood() {
  // Set however the food was lost, whether eaten or given a new id. Until then `StrangeBehavior`
  // is not reached.
  m_isAteFirstFood = true;
  m_currentFood = nullptr;
  m_snakeAIState = SnakeAIState::Default;
  ChangeRotateStep(m_rotateStepTableData);
}

float SnakeAI::SquaredDistanceTo(const Component& thing) const {
  return SquaredLength(thing.Object().Position() - GetHeadParentPos());
}

// Steering

void SnakeAI::ChangeDirectionToTarget(Vec2 target) {
  if (m_isShake) return;
  m_aiDirection = Normalized(target - GetHeadParentPos());
  const float angle = Heading(m_aiDirection);
  ChangeRotateStep(std::abs(angle - m_angle) > kSharpTurnThreshold ? kSharpRotateStep : m_rotateStepTableData);
  m_angle = angle;
}

void SnakeAI::AimAt(float angle) {
  m_angle = angle;
  AngleToDirection();
}

void SnakeAI::Avoid() {
  StopShake();
  // A dodge waits until the last turn is complete, so a single obstacle cannot use up several in a
  // row.
  if (!m_isRotateComplete || m_avoidCount <= 0) return;
  --m_avoidCount;
  ChangeRotateStep(m_rotateStepTableData);
  // Turns right round while staying within 180 degrees either way: 30 becomes -150, and -30
  // becomes 150.
  AimAt(m_angle > 0 ? m_angle - 180 : m_angle + 180);
}

void SnakeAI::CheckSpeedUp() {
  if (HasRunOut(m_speedUpInterval)) SetBurst(!m_isSpeedUp);
}

void SnakeAI::SetBurst(bool isSpeedUp) {
  m_isSpeedUp = isSpeedUp;
  ChangeSnakeSpeed(isSpeedUp);
  // A burst and the calm stretch after it draw their lengths from different ranges, and each
  // switch starts a new countdown.
  m_speedUpInterval = DrawSeconds(isSpeedUp ? aiData->SPEEDUP_TIME : aiData->SPEED_TIME);
}

void SnakeAI::CheckShake() {
  if (!HasRunOut(m_shakeInterval)) return;
  // During a dash for a drop this only draws a new wait, so no shake pulls the snake off its
  // course.
  if (m_snakeAIState == SnakeAIState::FindDeadFood) {
    StopShake();
  } else if (m_isShake) {
    StopShake();
    ChangeRotateStep(m_rotateStepTableData);
  } else {
    StartShake();
  }
}

void SnakeAI::StartShake() {
  const float swing = Random::Range(m_shakeAngleList[0], m_shakeAngleList[1]);
  m_isShake = true;
  // Both sides are fixed around the heading at the start: a heading of 10 with a swing of 30 sways
  // between 40 and -20.
  m_shakeLeftAngle = WrapDegrees(m_angle + swing);
  m_shakeRightAngle = WrapDegrees(m_angle - swing);
  m_shakeInterval = DrawSeconds(aiData->SPEEDUP_TIME);
  m_shakeSideTimer = Repeat(kShakeSideInterval, "_shake_sub", &SnakeAI::SwapShakeSide);
}

void SnakeAI::StopShake() {
  m_isShake = false;
  // Each call draws the wait anew, so a dodge or a drop also puts off the next shake.
  m_shakeInterval = DrawSeconds(aiData->SPEED_TIME);
  KillTimer(m_shakeSideTimer);
}

void SnakeAI::SwapShakeSide() {
  // The side is not reset between shakes, so a new one begins opposite to where the last left off.
  m_isShakeLeft = !m_isShakeLeft;
  if (m_isShakeLeft) {
    ShakeLeft();
  } else {
    ShakeRight();
  }
}
