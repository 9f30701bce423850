#pragma once

#include <vector>

#include "arena/snake/snake_base.h"
#include "engine/core/ordered_map.h"

class IEvent;
class Joystick;

/// The player's snake: steered by the joystick, followed by the camera, and keeping the match's tally of coins.
class SnakePlayer final : public SnakeBase {
 public:
  SnakePlayer();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void Resurrect(bool isSaveScore) { ResurrectBase(isSaveScore); }
  /// Zeroes the kills, and with `cleanCoin` the rest of the match's tally as well.
  void ResetData(bool cleanCoin);

  // A new skin shows from the next `Init`.

  /// Takes the skin that the record has in use. A team match keeps the team's.
  void SetSnakePlayerSkin();
  /// The same, after ending a rental whose time is up.
  void ResetSkinID();
  /// Unreached: the game never runs this.
  void ResetToInitSkin() { m_skinID = m_originSkinID = m_initSkinID; }

  /// How many of an item it has picked up in this match.
  int Collected(int itemID) const {
    const int* count = m_getCoinSum.Find(itemID);
    return count ? *count : 0;
  }

  void ShowSpeedUpLine(bool flag) { m_speedUpEffect->SetActive(flag); }
  void AddCoinCount(int itemID, int count) override;
  void PropEffect(int propID) override;
  void ResetProp() override;

  /// The id that kills are credited to.
  int m_snakePlayerID = 1000;
  /// The player's own skin, and the starter skin that stands in when there is none.
  int m_originSkinID = 0;
  int m_initSkinID = 0;
  /// Counts by item id, for this match.
  OrderedMap<int, int> m_getCoinSum;

  /// Rivals farther off than this turn back toward the player.
  float m_snakeDistance = 30;
  /// The food within this distance of the head is listed each step, for the rivals to choose from.
  float m_foodDistance = 10;
  LayerMask m_foodLayerMask = 0;
  std::vector<Collider*> m_foodColliderList;

  Handle<Joystick> m_joystick;
  Handle<SceneObject> m_playerHeadParent;
  Handle<SceneObject> m_speedUpEffect;
  /// Follows the head without turning.
  Handle<SceneObject> m_flyTextParent;
  Handle<SceneObject> m_flyTextCanvas;
  /// Under an object that follows the head without turning. Its picture points down.
  Handle<SceneObject> m_arrow;

 private:
  std::string DisplayName(const SNAKE_DATA& skin) const override;
  int Earn(int gain) override;
  float BoostDuration(const ITEMS_BOOST_DATA& boost) const override;
  void OnBoostRanOut(int propID) override;
  void OnDied() override;
  void OnResurrected() override;

  void InitSkin();
  void UseProp(const IEvent& event);
  void FollowHead();
  void UpdateScorePopup();

  float m_flyTextInterval = 0;
};
