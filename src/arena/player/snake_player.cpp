/*
 * Runs the player's snake. Each physics step steers it by the joystick, moves the arrow and the
 * popup anchor with the head, and lists the food nearby; each frame settles its speed and turns
 * points gained into popups. `Start` chooses the skin, takes the handling from that skin's row and
 * leaves the component disabled. The overridden hooks add what concerns the player alone: the
 * record's score, the coins, the view's zoom, the boost sliders and the life clock.
 */
#include "arena/player/snake_player.h"

#include "arena/match/snake_manager.h"
#include "arena/player/score_popup.h"
#include "arena/world/camera_move.h"
#include "data/boost_tables.h"
#include "data/snake_tables.h"
#include "engine/app/time.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/joystick.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/events.h"
#include "state/activities/obj_activity_zoo_race.h"
#include "state/activities/obj_score_bouns.h"
#include "state/league/obj_rank.h"
#include "state/obj_player.h"
#include "state/profile/obj_player_information.h"
#include "state/progress/obj_prop_upgrade.h"
#include "state/shop/obj_shop_snake_skin.h"

namespace {

/// Both for each unit of the snake's scale.
constexpr float kArrowDistance = 3;
constexpr float kArrowScale = 1.5F;
// Points gained within this many seconds are added up into one popup.
constexpr float kFlyTextInterval = 0.3F;

bool IsMode(GameMode mode) { return SnakeManager::Instance()->m_currentGameMode == mode; }

}  // namespace

SnakePlayer::SnakePlayer() {
  constexpr size_t kMostFoodInRange = 1024;
  m_isAI = false;
  m_snakeID = m_snakePlayerID;
  m_foodColliderList.reserve(kMostFoodInRange);
}

void SnakePlayer::Start() {
  Listen(EEventType::Logic_Snake_UseProp, this, &SnakePlayer::UseProp);
  Listen(EEventType::Logic_GameSetSnakePlayerSkin, this, &SnakePlayer::SetSnakePlayerSkin);
  // Must come before `SetSnakePlayerSkin`, which falls back on the starter skin chosen here.
  InitSkin();
  SetSnakePlayerSkin();

  // How the snake handles is settled here: a later skin changes only its looks.
  const SNAKE_DATA& skin = DICT_SNAKE::Para()[m_skinID];
  m_snakeDistance = skin.FOLLOWING_RANGE;
  m_foodDistance = skin.FOOD_RANGE;
  SetSpeed(skin.SPEED, skin.SPEED_UP);
  SetRotateStep(skin.TURN_SPEED);

  SetInitScale(m_head->LocalScale());
  ShowFoodArea(false);
  SetEnabled(false);
}

void SnakePlayer::FixedUpdate() {
  UpdateSnake(m_joystick->Direction());
  FollowHead();
  OverlapCircle(GetHeadParentPos(), m_foodDistance, m_foodLayerMask, m_foodColliderList);
}

void SnakePlayer::FollowHead() {
  m_flyTextParent->SetPosition(GetHeadParentPos());
  const Vec2 aim = Normalized(m_currentDirection);
  m_arrow->SetLocalPosition(aim * (kArrowDistance * m_currentScale.x));
  m_arrow->SetLocalScale(kArrowScale * m_currentScale);
  // An aim of (1, 0) gives a facing of (0, 1), a quarter turn that swings the downward picture
  // round to the right. A zero aim has no direction, so the arrow keeps its last one.
  if (aim != Vec2(0)) m_arrow->SetLocalFacing({-aim.y, aim.x});
}

void SnakePlayer::Update() {
  // Worked out afresh each frame, so a death ends the boost and its lines even while the button is
  // still held.
  const bool speeding = !m_isDead && (m_isClickSpeedUp || Input::IsKeyDown(Key::Space));
  ChangeSnakeSpeed(speeding);
  ShowSpeedUpLine(speeding);
  if (!m_isDead) UpdateScorePopup();
}

void SnakePlayer::UpdateScorePopup() {
  if (m_flyTextInterval > 0) {
    m_flyTextInterval -= Time::DeltaTime();
    return;
  }
  // Restarts even when there is nothing to show, so a gain after a lull may wait up to a whole
  // interval for its popup.
  m_flyTextInterval = kFlyTextInterval;
  if (m_ateFoodScoreSum <= 0 || IsMode(GameMode::Activity)) return;
  ShowScorePopup(*m_flyTextCanvas, m_ateFoodScoreSum);
  ResetAteFoodScoreSum();
}

void SnakePlayer::InitSkin() {
  List<int> starters;
  for (const SNAKE_DATA& skin : DICT_SNAKE::Para()) {
    if (skin.UNLOCK_TYPE == static_cast<int>(SnakeUnlockType::Init) && IsWholeSkin(skin.ID))
      starters.push_back(skin.ID);
  }
  m_originSkinID = m_initSkinID = starters.empty() ? StarterSkin() : Random::Pick(starters);
}

void SnakePlayer::SetSnakePlayerSkin() {
  const int inUse = PlayerSkins().CurrentUseItem();
  // A skin whose rows are gone is not worn; the closet tells of it.
  m_originSkinID = inUse != 0 && IsWholeSkin(inUse) ? inUse : m_initSkinID;
  // During a team match the new choice waits in `m_originSkinID`, while `m_skinID` keeps the
  // team's skin.
  const bool wearsTeamSkin = IsMode(GameMode::Team) && SnakeManager::Instance()->m_isGaming;
  if (!wearsTeamSkin) m_skinID = m_originSkinID;
}

void SnakePlayer::ResetSkinID() {
  // The rental has to be ended first, or its skin could still be read as the one in use.
  PlayerSkins().CheckAdItem();
  SetSnakePlayerSkin();
}

std::string SnakePlayer::DisplayName(const SNAKE_DATA& /*skin*/) const {
  return GameSaver::Record().information->m_nickName;
}

void SnakePlayer::ResetData(bool cleanCoin) {
  if (cleanCoin) {
    m_getCoinSum.clear();
    m_ateFoodCount = 0;
  }
  m_killSnakeSum = 0;
  Raise(EEventType::Logic_UICommon_Refresh);
}

// Applies the bonus rate before the base class books the gain, and rounds down: at a rate of 1.5 a
// gain of 5 becomes 7. The rank is credited with what the base returns, not with what was asked
// for.
int SnakePlayer::Earn(int gain) {
  const int earned =
      SnakeBase::Earn(FloorToInt(GameSaver::Record().scoreBouns->GetCurrectRate() * static_cast<float>(gain)));
  if (!IsMode(GameMode::Activity)) GameSaver::Record().rank->player->m_score += earned;
  // Counts foods, not points: one whose gain rounds down to 0 still adds one.
  ++m_ateFoodCount;
  Raise(EEventType::Logic_UIRankCommon_RefreshPlayer);
  return earned;
}

void SnakePlayer::AddCoinCount(int itemID, int count) {
  if (itemID == GameConsts::ActivityCoinItemID)
    count = FloorToInt(ObjActivityZooRace::GetPassportMul() * static_cast<float>(count));
  m_getCoinSum.FindOrAdd(itemID) += count;
  // The race is ranked by coins, not by food.
  if (IsMode(GameMode::Activity)) GameSaver::Record().rank->player->m_score += count;
  Raise(EEventType::Logic_UICommon_Refresh);
}

void SnakePlayer::UseProp(const IEvent& event) { PropEffect(event.GetParam1<int>()); }

void SnakePlayer::PropEffect(int propID) {
  SnakeBase::PropEffect(propID);
  if (propID == GameConsts::PropVisibilityID) {
    // Only the excess over the initial size widens the view: with `KEN` 4 above it and a normal
    // view of 12, the zoom goes to 16.
    const float widening = DICT_ITEMS_BOOST::Para()[propID].KEN - GameConsts::PropVisibilityInitSize;
    ZoomView(NormalViewSize() + widening, GameConsts::PropVisibilityDuration);
  }
  Raise(EEventType::Logic_Prop_RefreshSlider, propID);
  PlaySound("14_BubbleBurst");
}

float SnakePlayer::BoostDuration(const ITEMS_BOOST_DATA& boost) const {
  return GameSaver::Record().propUpgrade->Item(boost.ID).Duration();
}

void SnakePlayer::OnBoostRanOut(int propID) {
  if (propID == GameConsts::PropVisibilityID) ZoomView(NormalViewSize(), GameConsts::PropVisibilityDuration);
}

void SnakePlayer::ResetProp() {
  SnakeBase::ResetProp();
  // Set at once, whereas a boost that runs out eases the view back.
  SetViewSize(NormalViewSize());
  Raise(EEventType::Logic_Prop_ResetSlider);
  if (IsMode(GameMode::Activity) && ObjActivityZooRace::GetPassportMul() > 1) {
    Raise(EEventType::Logic_Prop_RefreshSlider, GameConsts::PropaAtivityScoreMultiplierID);
  }
}

void SnakePlayer::OnDied() {
  m_arrow->SetActive(false);
  // Only the kills are lost; the coins and the food count survive a death.
  if (IsMode(GameMode::Team)) ResetData(false);
  SnakeManager::Instance()->EndPlayerLife();
  Raise(EEventType::Logic_Snake_PlayerDead);
  PlaySound("12_SnakeUseGhost");
}

void SnakePlayer::OnResurrected() {
  m_arrow->SetActive(true);
  // Places the arrow now, as it would otherwise show at its old place until the next physics step.
  FollowHead();
  SetToInvicible();
  // The close view is set first, so that the zoom has a size to ease out from.
  SetViewSize(GameConsts::ResurrectInitOrthographicSize);
  ZoomView(NormalViewSize(), GameConsts::ResurrectDuration);
  SnakeManager::Instance()->BeginPlayerLife();
}
