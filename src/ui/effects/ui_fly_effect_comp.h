#pragma once

#include "framework/singleton/mono_singleton.h"
#include "ui/effects/ui_curve_move.h"
#include "ui/effects/ui_flying_text.h"

enum class UIFlyEffectType { Item };

/// What flies, and the counters it may fly to. The first counter on screen wins, so the topmost screen's comes first.
struct FlyPosPrefabPair {
  UIFlyEffectType flyType = UIFlyEffectType::Item;
  List<Handle<SceneObject>> endPosCoin;
  List<Handle<SceneObject>> endPosAvtivityCoin;
  /// Carries an `Image`.
  Template prefab;
};

/// Flies an item's icon to the counter that it belongs to.
class UIFlyEffectComp final : public TL::MonoSingleton<UIFlyEffectComp> {
 public:
  Handle<UICurveMove> flyComp;
  Handle<UIFlyingText> flyText;
  List<FlyPosPrefabPair> posPrefab;

  /// False when the scene gave it nothing to fly.
  bool FlyItemEffect(Vec2 startPos, int itemID, bool isUI);
  bool FlyItemEffect(Vec2 startPos, Vec2 endPos, int itemID, bool isUI);
  /// Seconds until the last copy has arrived.
  float GetFlyItemEffectDuring() const;

  const FlyPosPrefabPair* GetPosPrefab(UIFlyEffectType flyType) const;
  void FlyText(std::string_view msg, Vec2 pos, const FloatingMotion& motion = {}) { flyText->Show(msg, pos, motion); }
};
