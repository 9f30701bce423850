#pragma once

#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

class UIBaseItem;

// clang-format off
enum class FlyingType {
  Null, EXP, Coin, ResultCoin, Diamond, WOOD, Energy, Scroll, ColaW, ScrollW, ButterflyMoney, ButterflyEquip, Equip,
  Fruit, SilverKey, Product, CollectProduct, Item, Star, ItemToRewardBag, ItemToReturnButton, ItemToPlayingButton,
  ItemToEndPos, FreeEnergy, Hammer, Heart, ItemToChapter,
};
// clang-format on

/// One burst of item icons, which pop out around a point and then fly to another, each on a route of its own.
/// Its object holds the icons, and destroys itself when the burst is over.
class UIFlyingObjects final : public Component {
 public:
  /// Carries a `UICommonItemCurrency`.
  Template m_currencyPrefab;
  float m_prefabSize = 160;

  // Showing and spreading. Times are in seconds.
  float m_scaleOrign = 0;
  float m_showDelayMin = 0;
  float m_showDelayMax = 0;
  float m_startDelay = 0;
  float m_spreadX = 0;
  float m_spreadY = 0;
  float m_scaleStart = 1;
  float m_durationStart = 0;
  Ease m_startEase = Ease::OutQuad;
  float m_flyDelay = 0;

  // The flight, whose length in seconds is drawn from this range.
  float m_minAnimDuration = 1;
  float m_maxAnimDuration = 1;
  // Its two changes of scale, its detour and its last leg. Times are fractions of the flight.
  float m_scaleFirstTime = 0;
  float m_scaleFirst = 1;
  float m_durationScaleFirst = 0;
  float m_scaleSecondTime = 0;
  float m_scaleSecond = 1;
  float m_moveFirstXTime = 0;
  float m_displaceX = 0;
  float m_deviTimeX = 0;
  Ease m_easeTypeXFirst = Ease::OutQuad;
  float m_moveFirstYTime = 0;
  float m_displaceY = 0;
  float m_deviTimeY = 0;
  Ease m_easeTypeYFirst = Ease::OutQuad;
  float m_moveSecondXTime = 0;
  float m_moveSecondYTime = 0;
  /// For both axes.
  Ease m_easeTypeXSecond = Ease::InQuad;

  // The turn on the way and the hold at the end. Times are in seconds.
  float m_rotateAngle = 0;
  float m_rotateTime = 0;
  float m_rotateDelayTime = 0;
  float m_stopTime = 0;

  /// Seconds from the last `Play` until its first and its last icon vanish.
  float m_firstFlyToEnd = 0;
  float m_lastFlyToEnd = 0;

  /// Sends `num` icons of item `id` between two anchored positions.
  void Play(Vec2 startPos, Vec2 endPos, FlyingType type, int id, int quality, int num, bool isCurrecyObj);

 private:
  void InitObjects(FlyingType type, int id, int num, bool isCurrecyObj);
  void CurrencyObject(int id, int count);
  void FlyingAnimation(Vec2 startPos, Vec2 endPos);
  void Spread(UIBaseItem& icon, Vec2 endPos, float duration);
  void Fly(UIBaseItem& icon, Vec2 spreadPos, Vec2 endPos, float duration);
  float TimeBeforeFlight() const { return m_startDelay + m_durationStart + m_flyDelay; }

  List<Handle<UIBaseItem>> m_flyingObjQueue;
};
