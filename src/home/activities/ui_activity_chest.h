#pragma once

#include <array>

#include "ui/panel/ui_base_item.h"

class SnakeIdle;
class UIActivityZooRace;

/// Not reached, reached, and claimed.
enum class ChestStatus { Lock, Unlock, Claimed };

/// A chest on the race track. A tap claims it once it is reached, and until then shows what it holds.
class UIActivityZooRaceChestItem final : public UIBaseItem {
 public:
  /// A LEVEL_ACTIVITYREWARD row.
  int rewardID = 0;
  Handle<UIActivityZooRace> parentComp;
  Handle<Button> button;
  /// Shown while it can be claimed.
  Handle<SceneObject> ray;
  Handle<SceneObject> activeBG;
  Handle<SceneObject> inactiveBG;
  Handle<Image> chest;
  Handle<Text> score;

  ChestStatus GetStatus() const;
  void Refresh();

  void Start() override;

 private:
  static const Sprite* GetSprite(ChestStatus status, int chestId);
  void OnClick();
};

/// The bubble that shows what a chest further up the track holds.
class UIActivityChestReward final : public Component {
 public:
  /// Its origin goes to the chest, as far as `localXPos` allows.
  Handle<SceneObject> panel;
  std::array<float, 2> localXPos{};
  /// Points at the chest, as far as `arrowXPos` allows.
  Handle<SceneObject> arrow;
  std::array<float, 2> arrowXPos{};
  Handle<Button> closeButton;

  Handle<Text> coinNum;
  /// The slots for what is not coins.
  List<Handle<Image>> rewardsIcons;
  List<Handle<Text>> rewardsNums;
  Handle<SnakeIdle> snake;
  /// All of the preview, head and caption too.
  Handle<SceneObject> snakeRoot;

  void ShowChestPopup(Vec2 chestPosition, int rewardID);
  void HideChestPopup();

  void Start() override;

 private:
  void RefreshUI(int rewardID);
  void ShowGoods(const List<int>& pairs);
};
