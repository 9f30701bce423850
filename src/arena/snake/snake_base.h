#pragma once

#include <string>

#include "arena/snake/boost_timers.h"
#include "arena/snake/growth_ladder.h"
#include "arena/snake/light_band.h"
#include "arena/snake/segment_chain.h"
#include "arena/snake/snake_body.h"
#include "engine/scene/scene_object.h"

class CircleCollider;
class Food;
struct ITEMS_BOOST_DATA;
struct SNAKE_DATA;
struct SNAKELENGTH_LEVEL_DATA;
struct SNAKEWIDTH_LEVEL_DATA;
namespace TL {
class Timer;
}

/// One snake: a head that is steered, the body that trails it, and its score, boosts, death and return.
/// Its own object stays at the origin, so the parts directly under it move in world units.
class SnakeBase : public Component {
 public:
  // Building

  /// Builds a fresh body of the current skin, folded on `initPos`.
  virtual void Init(int snakeID, Vec2 initPos);
  void GrowSnake(bool isInit);
  void Bigger(float addWidth);
  /// Gives the segments back to the pool and changes nothing else.
  void ClearSnake();

  void SetSkinID(int skinID) { m_skinID = skinID; }
  void SetTeamType(TeamRankType teamRankType) { m_teamType = teamRankType; }
  void SetInitScale(Vec2 scale) { m_initScale = scale; }
  /// Extra segments and a width factor (0 for none) for each later `Init`.
  void SetAdSnake(float longer, float bigger);
  /// The camera's view size from now on.
  void SetAdFov(float fov);

  // Moving

  /// One fixed step. A zero `direction` keeps the last one.
  void UpdateSnake(Vec2 direction);
  void ChangeSnakeSpeed(bool isSpeedUp);
  void SetSpeed(float speed, float speedUp);
  void SetRotateStep(float rotateStep) { m_rotateStepOrigin = rotateStep; }
  void ChangeRotateStep(float rotateStep) { m_rotateStep = rotateStep; }

  /// In body intervals a second.
  float CurrentSpeed() const { return m_currentSpeed * m_speedMul * m_speedModeMul; }
  /// Faster than its normal pace, by its own effort or by a boost.
  bool IsSpeeding() const { return m_currentSpeed * m_speedMul > m_speed; }
  /// Degrees, from -180 to 180.
  float CurrentHeading() const { return m_rotateTemp; }
  Vec2 GetHeadParentPos() const { return m_headParent->Position(); }
  /// Head end first.
  const List<SceneObject*>& Segments() const { return m_chain.Parts(); }
  /// Null when it has no segments.
  SceneObject* GetRandomBody() const;

  // Eating

  void IncreaseFoodScore(int add);
  virtual void CheckAteFood(Food& /*food*/) {}
  virtual void AddCoinCount(int /*itemID*/, int /*count*/) {}
  void ShowFoodArea(bool flag);

  void SetFoodScore(int score) { m_foodScore = score; }
  /// Unreached: the game never runs this.
  int GetFoodScore() const { return m_foodScore; }
  /// Unreached: the game never runs this.
  int GetAteFoodScoreSum() const { return m_ateFoodScoreSum; }
  void ResetAteFoodScoreSum() { m_ateFoodScoreSum = 0; }

  // Boosts

  virtual void PropEffect(int propID);
  virtual void ResetProp();
  void CheckPropDuration();
  /// Unreached: the game never runs this.
  bool HasBoost(int propID) const { return m_boosts.IsActive(propID); }

  // Death and return

  /// False when it is dead already or invincible, or the match is over.
  bool CanDie() const;
  void Dead();
  /// Rebuilds it where it last started.
  void ResurrectBase(bool isSaveScore);
  void SetToInvicible();
  bool IsInvincible() const { return m_isInvincible; }

  int m_snakeID = 0;
  int m_skinID = GameConsts::DefaultSkinID;
  std::string m_snakeName;
  TeamRankType m_teamType = TeamRankType::Green;
  bool m_isAI = true;
  bool m_isDead = false;
  /// Segments grown since the last `Init`.
  int m_bodyLength = 0;
  int m_foodScore = 0;
  /// Gained since the last score popup.
  int m_ateFoodScoreSum = 0;
  int m_ateFoodCount = 0;
  int m_killSnakeSum = 0;
  bool m_isClickSpeedUp = false;
  Vec2 m_currentDirection{0};
  /// The last step did not turn.
  bool m_isRotateComplete = true;
  Vec2 m_currentScale{0};

  // Wired by the template. The two parents move and turn; the head and the tail under them scale.

  Handle<SceneObject> m_headParent;
  Handle<CircleCollider> m_headCollider;
  Handle<SceneObject> m_head;
  Handle<SceneObject> m_bodyParent;
  Handle<SceneObject> m_tailParent;
  Handle<SceneObject> m_tail;
  Handle<CircleCollider> m_foodArea;
  /// Where eaten food is pulled to.
  Handle<SceneObject> m_foodParent;
  Handle<SceneObject> m_light2D;
  Handle<SceneObject> m_initFX;
  Handle<SceneObject> m_deadBoomFX;
  Handle<SceneObject> m_mobilityFX;
  Handle<SceneObject> m_magnetFX;
  Handle<SceneObject> m_multiplierFX;
  /// Only the player's snake has this one.
  Handle<SceneObject> m_minimapMarkPlayer;
  Handle<SceneObject> m_minimapMarkDead;
  LightBand m_lightBand;

  /// The head draws at this order, and each part behind it one lower.
  static constexpr int kHeadSortingOrder = 10000;

 protected:
  virtual std::string DisplayName(const SNAKE_DATA& skin) const;
  /// Adds `gain` to the score, and returns what was really added.
  virtual int Earn(int gain);
  virtual float BoostDuration(const ITEMS_BOOST_DATA& boost) const;
  virtual void OnBoostRanOut(int /*propID*/) {}
  /// After the body has turned into food.
  virtual void OnDied() = 0;
  virtual void OnResurrected() {}

  /// The view size without boosts.
  float NormalViewSize() const { return GameConsts::PropVisibilityInitSize + m_adFovOffset; }

 private:
  void Dress(const SNAKE_DATA& skin);
  void GrowStartBody(const SNAKE_DATA& skin);
  void SetScale(Vec2 scale);
  void ShowAlive(bool alive);
  void Move(Vec2 inputDirection);
  void Turn();
  /// Applies a boost's effect, or takes it away when `boost` is null.
  void SetBoostEffect(int propID, const ITEMS_BOOST_DATA* boost);
  void SetInvincible(bool invincible);

  SegmentChain m_chain;
  List<PartLook> m_bodyLooks;
  bool m_hasTail = false;
  Vec2 m_initPos{0};
  Vec2 m_initScale{0};
  GrowthLadder<SNAKELENGTH_LEVEL_DATA> m_lengthLevels;
  GrowthLadder<SNAKEWIDTH_LEVEL_DATA> m_widthLevels;

  /// The spacing of the segments.
  float m_headDistance = 0.4F;
  float m_speed = 0;
  float m_speedUp = 0;
  float m_currentSpeed = 0;
  float m_speedModeMul = 1;
  /// The heading, and the most that it changes in a step.
  float m_rotateTemp = 0;
  float m_rotateStep = 10;

  BoostTimers m_boosts;
  Handle<TL::Timer> m_propTimer;
  float m_rotateStepOrigin = 0;
  float m_foodAreaRadiusOrigin = 0;
  float m_speedMul = 1;
  float m_scoreMul = 1;

  bool m_isInvincible = false;
  Handle<TL::Timer> m_invincibleTimer;

  float m_adLongSnake = 0;
  float m_adBigSnake = 0;
  float m_adFovOffset = 0;
};
