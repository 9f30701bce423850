#pragma once

#include "engine/scene/component.h"

class CoinProp;
class Food;
class Prop;
class SnakeBase;

/// A snake's mouth: it takes the food, boosts and coins that enter its trigger.
class SnakeFoodArea final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Handle<SnakeBase> snake;

 private:
  void EatFood(Food& food);
  void EatProp(Prop& prop);
  void EatCoinProp(CoinProp& coin);
  void PayPlayer(const CoinProp& coin);
};
