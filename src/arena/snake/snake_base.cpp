/*
 * Runs one snake's life, from spawn through moving, eating and boosts to death and return. Init
 * builds the body in a fixed order, UpdateSnake moves it by one fixed step, and IncreaseFoodScore
 * turns food into score and growth. Dead strips the body, raises its events and disables the
 * component; ResurrectBase clears what death left behind and goes through Init again. The m_isDead
 * flag ties these together, since moving, growing and dying all stop on it.
 */
#include "arena/snake/snake_base.h"

#include "arena/match/snake_manager.h"
#include "arena/match/team_scores.h"
#include "arena/snake/death_drop.h"
#include "arena/snake/steering.h"
#include "arena/world/camera_move.h"
#include "data/boost_tables.h"
#include "data/mode_tables.h"
#include "data/snake_tables.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "framework/events/events.h"
#include "framework/timer/timer.h"

namespace {

/// The spawn effect stays until the tail is this far from it.
constexpr float kInitFXDistance = 1;
constexpr float kUpdatePropInterval = 0.1F;

/// Null before the first match.
const LEVEL_TYPE_DATA* ChosenMode() {
  const int modeID = SnakeManager::Instance()->m_currentGameModeID;
  return modeID == 0 ? nullptr : &DICT_LEVEL_TYPE::Para()[modeID];
}

}  // namespace

// Building

void SnakeBase::Init(int snakeID, Vec2 initPos) {
  SetEnabled(true);
  const SNAKE_DATA& skin = DICT_SNAKE::Para()[m_skinID];
  // ResetProp gives the food area this radius, so it has to be read first.
  m_foodAreaRadiusOrigin = skin.INIT_FOOD_RANGE;
  ResetProp();

  m_snakeID = snakeID;
  m_snakeName = DisplayName(skin);
  m_ateFoodScoreSum = 0;
  m_initPos = initPos;
  m_headParent->SetPosition(initPos);
  if (!m_isAI) m_currentDirection = {1, 0};
  m_isRotateComplete = true;
  m_currentSpeed = m_speed;
  m_headDistance = skin.BODY_INTERVAL;
  if (const LEVEL_TYPE_DATA* mode = ChosenMode()) m_speedModeMul = mode->LEVEL_SPEED_MUL;

  // The order matters: ClearSnake empties the light band before Dress adds the head as its first,
  // unlit sprite, and GrowStartBody copies the owner and looks that Dress has set.
  ClearSnake();
  Dress(skin);
  GrowStartBody(skin);
  m_initFX->SetPosition(initPos);
  ShowAlive(true);

  // Stops the timer of an earlier Init, so that two never count the boosts down together.
  KillTimer(m_propTimer);
  m_propTimer = StartTimer(this, kUpdatePropInterval, {}, [this](float) { CheckPropDuration(); })
                    .SetLoops(TL::Timer::kEndless)
                    .SetId(fmt::format("snakeID_{}_prop", snakeID));
}

std::string SnakeBase::DisplayName(const SNAKE_DATA& skin) const { return skin.NAME; }

void SnakeBase::Dress(const SNAKE_DATA& skin) {
  auto& head = m_headParent->Get<SnakeBody>();
  head.m_snakeID = m_snakeID;
  head.m_snakeName = m_snakeName;
  head.m_teamRankType = m_teamType;
  head.Wear(PartLook::Of(skin.SNAKE_HEAD[0]));
  head.renderer->SetSortingOrder(kHeadSortingOrder);
  m_lightBand.Rewind();
  m_lightBand.Add(*head.renderer);

  auto& tail = m_tail->Get<SnakeBody>();
  tail.CopyOwner(head);
  // A tail ID of 0 means that the skin has none; ShowAlive then keeps the tail hidden.
  m_hasTail = skin.SNAKE_TAIL[0] != 0;
  if (m_hasTail) {
    tail.Wear(PartLook::Of(skin.SNAKE_TAIL[0]));
    m_lightBand.Add(*tail.renderer);
  }

  m_bodyLooks.clear();
  for (const int partID : skin.SNAKE_BODY) m_bodyLooks.push_back(PartLook::Of(partID));
}

void SnakeBase::GrowStartBody(const SNAKE_DATA& skin) {
  m_lengthLevels.Reset();
  m_widthLevels.Reset();
  // The head's present scale becomes the base, which is why ResurrectBase puts it back before
  // Init.
  m_initScale = m_head->LocalScale();
  SetScale(m_initScale);

  m_bodyLength = 0;
  // Rounds up: 5 plus 0.5 grows 6 segments.
  const int length = CeilToInt(static_cast<float>(skin.INIT_LENGTH) + m_adLongSnake);
  for (int grown = 0; grown < length; ++grown) GrowSnake(true);
  // The value is turned into an addition: 1.5 adds 0.5 to the scale, and 0 means no change.
  if (m_adBigSnake != 0) Bigger(m_adBigSnake - 1);
  // GrowSnake gave the start segments no place, so they are stacked on the spawn point and draw
  // apart as the head leaves.
  m_chain.Fold(m_initPos);
  m_tailParent->SetPosition(m_initPos);
}

void SnakeBase::GrowSnake(bool isInit) {
  if (m_isDead) return;
  const int index = m_chain.Count();
  // Looks repeat along the body: with 3 of them, segment 4 wears look 1.
  const PartLook& look = m_bodyLooks[index % std::max(m_bodyLooks.Count(), 1)];
  SnakeBody& segment = m_chain.Append(*m_bodyParent);
  ++m_bodyLength;

  segment.CopyOwner(m_headParent->Get<SnakeBody>());
  segment.Wear(look);
  // Orders fall by one a part: segment 3 gets the head's less 4, and the tail moves on to the
  // head's less 5.
  segment.renderer->SetSortingOrder(kHeadSortingOrder - 1 - index);
  m_tail->Get<SnakeBody>().renderer->SetSortingOrder(kHeadSortingOrder - 2 - index);
  m_lightBand.Add(*segment.renderer);

  SceneObject& object = segment.Object();
  object.SetLocalScale(m_currentScale);
  if (!isInit) {
    // A later segment starts on top of the last part, facing the same way, and Follow then pulls
    // it into line.
    const SceneObject& before = index > 0 ? *Segments()[index - 1] : *m_headParent;
    object.SetLocalPosition(before.LocalPosition());
    object.SetLocalFacing(before.LocalFacing());
  }
  object.SetActive(true);
}

void SnakeBase::Bigger(float addWidth) { SetScale(m_currentScale + addWidth); }

// Keeps all parts and the head's collider at one size; GrowSnake gives m_currentScale to segments
// that come later.
void SnakeBase::SetScale(Vec2 scale) {
  m_currentScale = scale;
  m_head->SetLocalScale(scale);
  m_tail->SetLocalScale(scale);
  m_initFX->SetLocalScale(scale);
  m_headCollider->SetRadius(scale.x);
  m_chain.SetScale(scale);
}

void SnakeBase::ClearSnake() {
  m_chain.ReturnAll();
  m_lightBand.Clear();
}

void SnakeBase::ShowAlive(bool alive) {
  m_head->SetActive(alive);
  m_tail->SetActive(alive && m_hasTail);
  m_headCollider->SetEnabled(alive);
  ShowFoodArea(alive);
  m_light2D->SetActive(alive);
  m_initFX->SetActive(alive);
  m_deadBoomFX->SetActive(!alive);
  if (m_minimapMarkPlayer) m_minimapMarkPlayer->SetActive(alive);
  m_minimapMarkDead->SetActive(!alive);
}

// GrowStartBody reads both values, so they show from the next Init on.
void SnakeBase::SetAdSnake(float longer, float bigger) {
  m_adLongSnake = longer;
  m_adBigSnake = bigger;
}

void SnakeBase::SetAdFov(float fov) {
  m_adFovOffset = fov - GameConsts::PropVisibilityInitSize;
  SetViewSize(fov);
}

// Moving

void SnakeBase::UpdateSnake(Vec2 direction) {
  if (m_isDead) return;
  Move(direction);
  m_lightBand.Advance(Time::kFixedStep);
}

void SnakeBase::Move(Vec2 inputDirection) {
  SceneObject& head = *m_headParent;
  const Vec2 lastPosition = head.LocalPosition();
  // Measured in lengths of m_headDistance: 0.1 moves the head by a tenth of it.
  const float intervals = CurrentSpeed() * Time::kFixedStep;
  // Uses the facing from the step before, since Turn runs afterwards.
  head.SetLocalPosition(lastPosition + head.LocalFacing() * (m_headDistance * intervals));
  // Input of almost no length has no heading to give, so the last direction stays.
  if (SquaredLength(inputDirection) >= 1e-10F) m_currentDirection = inputDirection;
  Turn();

  // Each part closes the same fraction of its gap as the head opened, so the spacing holds at any speed.
  m_chain.Follow(lastPosition, Clamp01(intervals), *m_tailParent);
  if (Distance(m_tailParent->LocalPosition(), m_initPos) > kInitFXDistance) m_initFX->SetActive(false);
}

void SnakeBase::Turn() {
  // Turning works from m_rotateTemp, not from the head's own rotation, so whoever resets one must
  // reset the other.
  const float turn = TurnToward(m_rotateTemp, Heading(m_currentDirection), m_rotateStep);
  m_isRotateComplete = turn == 0;
  if (m_isRotateComplete) return;
  m_rotateTemp = WrapDegrees(m_rotateTemp + turn);
  m_headParent->SetLocalRotation(m_rotateTemp);
}

void SnakeBase::ChangeSnakeSpeed(bool isSpeedUp) {
  m_currentSpeed = isSpeedUp ? m_speedUp : m_speed;
  m_lightBand.SetFast(isSpeedUp);
}

// Leaves m_currentSpeed as it is; ChangeSnakeSpeed and Init copy the new values into it.
void SnakeBase::SetSpeed(float speed, float speedUp) {
  m_speed = speed;
  m_speedUp = speedUp;
}

// Null while the chain is empty, as it is after Dead.
SceneObject* SnakeBase::GetRandomBody() const {
  return Segments().empty() ? nullptr : Segments()[Random::Range(0, m_chain.Count())];
}

// Eating

void SnakeBase::IncreaseFoodScore(int add) {
  const LEVEL_TYPE_DATA* mode = ChosenMode();
  const float modeMul = mode ? mode->LEVEL_SCORE_MUL : 1;
  // Rounds up after both factors: 3 points at a score factor of 1.5 and a mode factor of 1 earn 5.
  const int gain = Earn(CeilToInt(modeMul * (m_scoreMul * static_cast<float>(add))));
  AddToTeamScore(*this, gain);

  // m_foodScore already holds the gain, and one large gain can climb several rows at once.
  m_lengthLevels.Climb(m_foodScore, [this](const SNAKELENGTH_LEVEL_DATA& level) {
    for (int grown = 0; grown < level.ADD_SNAKE_LENGTH; ++grown) GrowSnake(false);
  });
  m_widthLevels.Climb(m_foodScore, [this](const SNAKEWIDTH_LEVEL_DATA& level) { Bigger(level.ADD_SNAKE_WIDTH); });
}

// Adds to two sums with different lives: Init zeroes m_ateFoodScoreSum, while m_foodScore can
// outlast a death.
int SnakeBase::Earn(int gain) {
  m_foodScore += gain;
  m_ateFoodScoreSum += gain;
  return gain;
}

void SnakeBase::ShowFoodArea(bool flag) { m_foodArea->Object().SetActive(flag); }

// Boosts

void SnakeBase::PropEffect(int propID) {
  // An ID that m_boosts does not hold stops here, before the table is asked for its row.
  if (!m_boosts.IsBoost(propID)) return;
  const ITEMS_BOOST_DATA& boost = DICT_ITEMS_BOOST::Para()[propID];
  m_boosts.Start(propID, BoostDuration(boost));
  SetBoostEffect(propID, &boost);
}

float SnakeBase::BoostDuration(const ITEMS_BOOST_DATA& boost) const { return boost.TIME; }

void SnakeBase::CheckPropDuration() {
  m_boosts.CountDown(Time::DeltaTime(), [this](int propID) {
    SetBoostEffect(propID, nullptr);
    // Told only when a boost has run its time; ResetProp switches the effects off without it.
    OnBoostRanOut(propID);
  });
}

void SnakeBase::ResetProp() {
  m_boosts.Reset([this](int propID) { SetBoostEffect(propID, nullptr); });
}

// A row switches the effect on, and null puts the plain value back. ResetProp passes null even for
// boosts that never ran, so that case must change nothing else.
void SnakeBase::SetBoostEffect(int propID, const ITEMS_BOOST_DATA* boost) {
  switch (propID) {
    case GameConsts::PropMobilityID:
      m_rotateStep = boost ? boost->ROTATE_STEP : m_rotateStepOrigin;
      m_mobilityFX->SetActive(boost != nullptr);
      break;
    case GameConsts::PropMagnetID:
      m_foodArea->SetRadius(boost ? boost->MAGNET_RANGE : m_foodAreaRadiusOrigin);
      m_magnetFX->SetActive(boost != nullptr);
      break;
    case GameConsts::PropAccelerateID: m_speedMul = boost ? boost->SPEED_MUL : 1; break;
    case GameConsts::PropMultiplierID:
      m_scoreMul = boost ? boost->SCORE_MUL : 1;
      m_multiplierFX->SetActive(boost != nullptr);
      break;
    default:  // The wide view is the player's own affair.
      break;
  }
}

// Death and return

bool SnakeBase::CanDie() const { return !m_isDead && !m_isInvincible && !SnakeManager::Instance()->m_isGameOver; }

void SnakeBase::Dead() {
  if (!CanDie()) return;
  // Set before the events go out, so that a second Dead, or a GrowSnake that they set off, returns
  // at once.
  m_isDead = true;
  KillTimer(m_propTimer);
  m_headParent->SetLocalRotation(0);
  ShowAlive(false);
  // Planned while the segments still stand in place, because ClearSnake hands them back and
  // empties the chain.
  const FoodDrops drops = PlanFoodDrops(m_chain, m_tailParent->Position());
  ClearSnake();

  Raise(EEventType::Logic_Snake_Dead, m_snakeID);
  FoodSpawner::Instance()->DropCoin(GetHeadParentPos());
  Raise(EEventType::Logic_Snake_DropFood, drops, m_foodScore);
  TakeFromTeamScore(*this);
  // Before the news of the death, which may bring the snake straight back.
  SetEnabled(false);
  OnDied();
}

void SnakeBase::ResurrectBase(bool isSaveScore) {
  if (!isSaveScore) m_foodScore = 0;
  // Must come before Init, as GrowSnake adds nothing to a dead snake.
  m_isDead = false;
  // Also before Init: it lifts the hold on colliders, so that the segments grown there can get
  // theirs.
  SetInvincible(false);
  m_rotateTemp = 0;
  m_currentDirection = {0, 0};
  m_headParent->SetLocalRotation(0);
  m_tailParent->SetLocalRotation(0);
  // Without this, GrowStartBody would take the size at death as the new base.
  m_head->SetLocalScale(m_initScale);

  Init(m_snakeID, m_initPos);
  CenterView(m_initPos);
  // Init has set the ladders back to their foot; a gain of 0 climbs them again to the kept score.
  if (m_foodScore != 0) IncreaseFoodScore(0);
  OnResurrected();
}

void SnakeBase::SetToInvicible() {
  SetInvincible(true);
  // SetInvincible has just killed any older timer, so a repeated call starts the full time over.
  m_invincibleTimer = StartTimer(this, GameConsts::InvincibleDuration, [this] { SetInvincible(false); });
}

// Kills the timer whichever way it switches, so that an old one cannot cut a later spell short.
void SnakeBase::SetInvincible(bool invincible) {
  KillTimer(m_invincibleTimer);
  m_isInvincible = invincible;
  m_lightBand.SetOpacity(invincible ? GameConsts::InvincibleAlpha : 1);
  m_headCollider->SetEnabled(!invincible);
  if (invincible) {
    m_chain.WithholdColliders();
  } else {
    m_chain.RestoreColliders();
  }
}
