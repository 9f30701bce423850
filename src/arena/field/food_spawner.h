#pragma once

#include <string>

#include "arena/field/pickup_stock.h"
#include "engine/core/ordered_map.h"
#include "framework/game_consts.h"
#include "framework/singleton/mono_singleton.h"

class Food;
class IEvent;

/// Where a dead snake leaves food. A key is the piece's `FOOD` id, "_" and its number in the drop.
using FoodDrops = OrderedMap<std::string, Vec2>;

/// Keeps the arena stocked with food, boosts and coins, scattered in the boxes of a grid that is centred on the origin.
class FoodSpawner final : public TL::MonoSingleton<FoodSpawner> {
 public:
  static constexpr int kDefaultFoodType = 4010100;

  void Start() override;
  void Update() override;

  /// Sweeps the map and fills it afresh.
  void ReturnAll();

  Food& SpawnFood(Vec2 position, int pointIndex);
  /// A random `FOOD` id of the current set.
  int DrawFoodID() const;
  /// Turns every piece into one of another `FOOD_TYPE` row.
  void RefreshAllFood(int foodType);

  void GeneratePropNearSnake();
  void DropCoin(Vec2 position);
  /// A boost or a coin has left the map.
  void AteProp(int pointIndex) { m_props.Release(pointIndex); }
  void AteCoinProp(int pointIndex, bool isSnakeDrop);

  /// Unreached: the game never runs this.
  int PropCount() const { return m_props.Count(); }
  /// Without those that dead snakes dropped.
  /// Unreached: the game never runs this.
  int CoinPropCount() const { return m_coins.Count(); }

  /// The `FOOD_TYPE` row of the latest food.
  int m_foodType = kDefaultFoodType;

  /// Grid points along x and along y.
  int m_row = 1;
  int m_col = 1;
  /// The side of a point's box, and the gap between boxes.
  float m_size = 1;
  float m_space = 0;
  /// How much food a point gets at once, both included.
  int m_foodNumMin = 1;
  int m_foodNumMax = 1;
  /// A point out of sight is topped up when it has less than this.
  int m_foodNumBaseLine = 2;
  /// `ITEMS_BOOST` ids to draw from.
  List<int> m_propIDList;

  /// The pool's containers. They sit at the origin, unturned and unscaled.
  Handle<SceneObject> m_foodParent;
  Handle<SceneObject> m_propParent;
  Handle<SceneObject> m_coinPropParent;

 private:
  void GenerateFoodPoints();
  Bounds Box(int pointIndex) const { return Bounds::Around(m_foodPoints[pointIndex], Vec2(m_size / 2)); }
  void WhilePlayingEvery(float seconds, const char* timerID, void (FoodSpawner::*work)());

  void FillPoint(int pointIndex);
  void CheckRespawnFood();
  Food& PlaceFood(int foodID, Vec2 position, int pointIndex);
  void EatFood(const IEvent& event);
  void DropFood(const IEvent& event);

  /// Each places between `least` and `most`, as far as there is room.
  void GenerateProps(int least, int most);
  void GenerateCoinProps(int least, int most);
  void CheckRespawnProp();
  void CheckRespawnCoinProp();
  void PlaceProp(Vec2 position, int pointIndex);
  void PlaceCoin(Vec2 position, int pointIndex);

  List<Vec2> m_foodPoints;
  /// Empty until the first fill.
  List<int> m_foodNumInPoints;
  int m_foodUniqueID = 0;
  PickupStock m_props{GameConsts::PropSceneCountMax};
  PickupStock m_coins{GameConsts::CoinPropSceneCountMax};
};
