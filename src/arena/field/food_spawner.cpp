/*
 * Lays out a grid once in Start, then keeps its points stocked from three repeating timers. Food
 * is counted per point and topped up out of sight, while boosts and coins claim a place in a
 * PickupStock and give it back through AteProp and AteCoinProp when they vanish. What dead snakes
 * leave belongs to no point and stays out of these counts. ReturnAll does the first fill as well
 * as later ones, so GenerateFoodPoints must have run before it.
 */
#include "arena/field/food_spawner.h"

#include "arena/field/coin_prop.h"
#include "arena/field/food.h"
#include "arena/field/prop.h"
#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "arena/world/camera_move.h"
#include "data/food_tables.h"
#include "data/mode_tables.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "framework/events/events.h"
#include "framework/pool/object_pool.h"
#include "framework/timer/timer.h"

namespace {

constexpr float kTopUpInterval = 2;
/// The keys 1 to 5 switch to these.
constexpr std::array kKeyFoodTypes{4010100, 4010200, 4010300, 4010400, 4010500};

// Random::Range leaves out its upper end for whole numbers, hence the added one: 2 to 4 is drawn
// from 2, 3 and 4.
int DrawCount(int least, int most) { return Random::Range(least, most + 1); }

/// Takes a `T` out of its pool and puts it on the map.
template <class T>
T& PutOnMap(SceneObject& container, Vec2 position, int pointIndex) {
  SceneObject& object = *ObjectPool::Instance()->Borrow(T::kPool);
  object.SetParent(container, Keep::LocalPlace);
  object.SetLocalPosition(position);
  object.SetActive(true);
  T& pickup = object.Get<T>();
  pickup.m_pointIndex = pointIndex;
  return pickup;
}

// Passes over inactive objects, which are already back in their pool. Recall reports nothing, so
// the caller has to reset the counts itself.
void RecallAll(const SceneObject& container) {
  for (const SceneObject* object : container.Children()) {
    if (object->IsActive()) object->Get<Pickup>().Recall();
  }
}

// A mode without a row, or with -1 as its food, gets the default set.
int FoodTypeOfMode() {
  const LEVEL_TYPE_DATA* mode = DICT_LEVEL_TYPE::Para().Find(SnakeManager::Instance()->m_currentGameModeID);
  return mode && mode->FOOD_ID != -1 ? mode->FOOD_ID : FoodSpawner::kDefaultFoodType;
}

/// `type`, or the first food set there is when it has lost its row, so that the field is stocked all the same.
int FoodTypeThereIs(int type) { return DICT_FOOD_TYPE::Para().FindOrFirst(type).ID; }

/// The number ends at the "_".
int FoodIDOf(const std::string& dropKey) { return std::stoi(dropKey); }

}  // namespace

void FoodSpawner::Start() {
  Listen(EEventType::Logic_Snake_EatFood, this, &FoodSpawner::EatFood);
  Listen(EEventType::Logic_Snake_DropFood, this, &FoodSpawner::DropFood);
  GenerateFoodPoints();
  WhilePlayingEvery(kTopUpInterval, "FoodSpawner", &FoodSpawner::CheckRespawnFood);
  WhilePlayingEvery(GameConsts::PropSceneGenerateCD, "PropSpawner", &FoodSpawner::CheckRespawnProp);
  WhilePlayingEvery(GameConsts::CoinPropSceneGenerateCD, "CoinPropSpawner", &FoodSpawner::CheckRespawnCoinProp);
}

void FoodSpawner::Update() {
  for (size_t key = 0; key < kKeyFoodTypes.size(); ++key) {
    if (Input::KeyWentDown(DigitKey(static_cast<int>(key) + 1))) return RefreshAllFood(kKeyFoodTypes[key]);
  }
}

// Point i, j gets index i * m_col + j. With m_row 3, m_size 4 and m_space 1 the middle is at 1, so
// x runs through -5, 0 and 5.
void FoodSpawner::GenerateFoodPoints() {
  const Vec2 middle = Vec2(m_row - 1, m_col - 1) / 2.F;
  for (int i = 0; i < m_row; ++i) {
    for (int j = 0; j < m_col; ++j) m_foodPoints.push_back((Vec2(i, j) - middle) * (m_size + m_space));
  }
  m_props.Reset(m_foodPoints.Count());
  m_coins.Reset(m_foodPoints.Count());
}

// The timer itself runs on through a pause or a finished match; its ticks then do nothing.
void FoodSpawner::WhilePlayingEvery(float seconds, const char* timerID, void (FoodSpawner::*work)()) {
  const auto tick = [this, work] {
    const SnakeManager& match = *SnakeManager::Instance();
    if (!match.m_isGamePause && !match.m_isGameOver) (this->*work)();
  };
  StartTimer(this, seconds, tick).SetLoops(TL::Timer::kEndless).SetId(timerID);
}

// Everything is recalled and the counts cleared before the fill, or new pickups would be swept up
// or find points still held.
void FoodSpawner::ReturnAll() {
  for (const auto& container : {m_foodParent, m_propParent, m_coinPropParent}) RecallAll(*container);
  m_foodNumInPoints.assign(m_foodPoints.size(), 0);
  m_props.Reset(m_foodPoints.Count());
  m_coins.Reset(m_foodPoints.Count());

  for (int point = 0; point < m_foodPoints.Count(); ++point) FillPoint(point);
  GenerateProps(GameConsts::PropSceneInitCountMin, GameConsts::PropSceneInitCountMax);
  GenerateCoinProps(GameConsts::CoinPropSceneInitCountMin, GameConsts::CoinPropSceneInitCountMax);
}

// Food

void FoodSpawner::FillPoint(int pointIndex) {
  const int count = DrawCount(m_foodNumMin, m_foodNumMax);
  // Added to what is left: a point with 1 piece that draws 3 ends up counting 4.
  m_foodNumInPoints[pointIndex] += count;
  for (int i = 0; i < count; ++i) SpawnFood(Random::PointIn(Box(pointIndex)), pointIndex);
}

void FoodSpawner::CheckRespawnFood() {
  const Bounds view = ViewBounds();
  // Runs over the counts and not the points, so it does nothing before ReturnAll has sized them.
  for (int point = 0; point < m_foodNumInPoints.Count(); ++point) {
    if (m_foodNumInPoints[point] < m_foodNumBaseLine && !view.Overlaps(Box(point))) FillPoint(point);
  }
}

Food& FoodSpawner::SpawnFood(Vec2 position, int pointIndex) {
  // Read anew for each piece, so a set chosen by key stays current only until the next call.
  m_foodType = FoodTypeThereIs(FoodTypeOfMode());
  return PlaceFood(DrawFoodID(), position, pointIndex);
}

Food& FoodSpawner::PlaceFood(int foodID, Vec2 position, int pointIndex) {
  auto& food = PutOnMap<Food>(*m_foodParent, position, pointIndex);
  food.Refresh(foodID, m_foodUniqueID++);
  return food;
}

// SpawnFood and RefreshAllFood pass m_foodType through FoodTypeThereIs first, so its row exists
// here.
int FoodSpawner::DrawFoodID() const { return Random::Pick(DICT_FOOD_TYPE::Para()[m_foodType].FOOD_ID); }

void FoodSpawner::RefreshAllFood(int foodType) {
  m_foodType = FoodTypeThereIs(foodType);
  for (Food* food : m_foodParent->FindAllInChildren<Food>()) food->SetKind(DrawFoodID());
}

void FoodSpawner::EatFood(const IEvent& event) {
  const int point = event.GetParam1<int>();
  // Dropped food has no point and was never counted.
  if (point != Pickup::kNoPoint) m_foodNumInPoints[point] = std::max(m_foodNumInPoints[point] - 1, 0);
}

void FoodSpawner::DropFood(const IEvent& event) {
  SnakeManager& match = *SnakeManager::Instance();
  // A drop is worth no more than the top of the mode's score bands.
  const int score = std::min(event.GetParam2<int>(), match.ModeRow().AI_SCORE.back());

  List<Food*> dropped;
  int baseScoreSum = 0;
  for (const auto& [key, position] : event.GetParam1<FoodDrops>()) {
    dropped.push_back(&PlaceFood(FoodIDOf(key), position, Pickup::kNoPoint));
    baseScoreSum += dropped.back()->m_baseScore;
  }
  // A second pass, since a share can be worked out only once the sum of the base scores is known.
  for (Food* food : dropped) {
    food->ComputeDropScore(baseScoreSum, score);
    food->StartExistTimer();
    food->ShowEffect(true);
  }
  if (dropped.Count() > GameConsts::FoodDropCountAI) match.SnakeDeadFood(dropped);
}

// Boosts and coins

void FoodSpawner::CheckRespawnProp() {
  GenerateProps(GameConsts::PropScenePerCountMin, GameConsts::PropScenePerCountMax);
}

void FoodSpawner::CheckRespawnCoinProp() {
  GenerateCoinProps(GameConsts::CoinPropScenePerCountMin, GameConsts::CoinPropScenePerCountMax);
}

void FoodSpawner::GenerateProps(int least, int most) {
  for (int left = DrawCount(least, most); left > 0; --left) {
    // Once the cap is reached or the points run out, the remaining rounds place nothing.
    if (const auto point = m_props.ClaimPoint()) PlaceProp(Random::PointIn(Box(*point)), *point);
  }
}

void FoodSpawner::GenerateCoinProps(int least, int most) {
  for (int left = DrawCount(least, most); left > 0; --left) {
    if (const auto point = m_coins.ClaimPoint()) PlaceCoin(Random::PointIn(Box(*point)), *point);
  }
}

void FoodSpawner::GeneratePropNearSnake() {
  constexpr Vec2 kReach{5, 5};
  // Counts towards the cap without holding a point; the release with kNoPoint later lowers the
  // count alone.
  if (!m_props.ClaimLoose()) return;
  const Vec2 head = SnakeManager::Instance()->m_snakePlayer->GetHeadParentPos();
  PlaceProp(Random::PointIn(Bounds::Around(head, kReach)), Pickup::kNoPoint);
}

void FoodSpawner::DropCoin(Vec2 position) { PlaceCoin(position, Pickup::kNoPoint); }

void FoodSpawner::PlaceProp(Vec2 position, int pointIndex) {
  auto& prop = PutOnMap<Prop>(*m_propParent, position, pointIndex);
  prop.Refresh(Random::Pick(m_propIDList));
  prop.StartExistTimer();
}

void FoodSpawner::PlaceCoin(Vec2 position, int pointIndex) {
  auto& coin = PutOnMap<CoinProp>(*m_coinPropParent, position, pointIndex);
  // Such a coin claimed nothing from m_coins, so this flag keeps AteCoinProp from releasing what
  // was never counted.
  coin.m_isSnakeDrop = pointIndex == Pickup::kNoPoint;
  coin.Refresh(SnakeManager::Instance()->ModeRow().COIN);
  coin.StartExistTimer();
}

void FoodSpawner::AteCoinProp(int pointIndex, bool isSnakeDrop) {
  if (!isSnakeDrop) m_coins.Release(pointIndex);
}
