#pragma once

#include <span>
#include <vector>

#include "arena/snake/snake_base.h"

struct SNAKE_AI_DATA;

enum class SnakeAIState { Default, FollowPlayer, FindPlayerFood, FindNearFood, FindDeadFood, GotoDie };

/// A computer snake. Every two seconds it decides where to go; beside that it toggles bursts of speed and a wobble,
/// and turns back from what its sensor touches for as long as its dodges last.
class SnakeAI final : public SnakeBase {
 public:
  void Init(int snakeID, Vec2 initPos) override;
  void FixedUpdate() override { UpdateSnake(m_aiDirection); }

  void CheckAteFood(Food& food) override;
  void FindFood();
  /// Rushes at the nearest piece of a fresh drop, if that is close enough. `places` holds where each piece lies.
  void FindDeadFood(const List<Food*>& deadFoodList, std::span<const Vec2> places);
  /// The sensor touched a snake or a wall.
  void Avoid();

  void AngleToDirection() { m_aiDirection = Direction(m_angle); }
  void ShakeLeft() { AimAt(m_shakeLeftAngle); }
  void ShakeRight() { AimAt(m_shakeRightAngle); }

  /// Unreached: the game never runs this.
  SnakeAIState State() const { return m_snakeAIState; }
  /// Unreached: the game never runs this.
  int DodgesLeft() const { return m_avoidCount; }

  LayerMask m_foodLayerMask = 0;
  /// The least and the most that a wobble swings to each side, in degrees.
  List<float> m_shakeAngleList;

 private:
  void OnDied() override;

  void ChooseSkin();
  TL::Timer& Repeat(float period, std::string_view idSuffix, void (SnakeAI::*tick)());
  void StopTimers();

  void AIBehaviour();
  void StrangeBehavior();
  void GoAhead();
  void TurnAtRandom();
  void RamPlayer();
  void CheckGotoDie();

  void FindPlayerFood(bool isRandomFood);
  void FindNearFood(bool isRandomFood);
  bool HasFoodInRange() const;
  void ChaseOneOf(const std::vector<Collider*>& candidates, bool isRandomFood);
  void SetCurrentFood(Food& food);
  void SteerToCurrentFood();
  void CheckCurrentFood();
  void ForgetFood();
  float SquaredDistanceTo(const Component& thing) const;

  void ChangeDirectionToTarget(Vec2 target);
  void AimAt(float angle);
  void CheckSpeedUp();
  void SetBurst(bool isSpeedUp);
  void CheckShake();
  void StartShake();
  void StopShake();
  void SwapShakeSide();

  const SNAKE_AI_DATA* aiData = nullptr;
  SnakeAIState m_snakeAIState = SnakeAIState::Default;
  /// The heading that it aims at, as an angle and as a direction.
  float m_angle = 0;
  Vec2 m_aiDirection{0};
  /// The turn step for ordinary steering.
  float m_rotateStepTableData = 0;
  int m_avoidCount = 3;
  bool m_isGoAhead = false;

  float m_foodDistance = 10;
  Handle<Food> m_currentFood;
  /// Tells the chosen piece from a later use of the same pooled object.
  int m_currentFoodUniqueID = 0;
  bool m_isFindFirstFood = false;
  bool m_isAteFirstFood = false;
  std::vector<Collider*> m_nearFood;

  bool m_isSpeedUp = false;
  float m_speedUpInterval = 0;

  bool m_isShake = false;
  bool m_isShakeLeft = false;
  float m_shakeInterval = 0;
  float m_shakeLeftAngle = 0;
  float m_shakeRightAngle = 0;

  Handle<SceneObject> m_playerBody;
  float m_gotoDieLimitTime = 0;
  /// The dodges put aside while it rams.
  int m_avoidCountOrigin = 0;

  Handle<TL::Timer> m_behaviourTimer;
  Handle<TL::Timer> m_speedUpTimer;
  Handle<TL::Timer> m_shakeTimer;
  Handle<TL::Timer> m_shakeSideTimer;
  Handle<TL::Timer> m_gotoDieTimer;
};
