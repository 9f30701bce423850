#pragma once

#include "framework/singleton/mono_singleton.h"
#include "ui/panel/ui_base_item.h"

/// An icon with its count, which floats up from where it was earned.
class UIFlyImg final : public UIBaseItem {
 public:
  Handle<Text> m_flyTxt;
  Handle<Image> m_flyImg;

  /// An empty `content` keeps the text.
  void SetContent(std::string_view content);
  /// Shows `img`, or the item's own icon when that is null.
  void SetImg(int itemId, const Sprite* img);
};

/// A text that slides in, holds, slides on and destroys itself.
class UIFlyTextHorizontal final : public Component {
 public:
  Handle<CanvasGroup> m_canvasGroup;
  Handle<SceneObject> m_textRect;
  Handle<Text> m_text;
  /// The offsets at which it starts and ends.
  Vec2 m_moveDistance{-300, 300};

  void Refresh(std::string_view content);
};

/// The screens' door to the reward effects.
class UIFlyingManager final : public TL::MonoSingleton<UIFlyingManager> {
 public:
  Handle<SceneObject> m_flyParent;
  /// The middle of the screen.
  Handle<SceneObject> m_center;
  /// These carry a `UIFlyImg` and a `UIFlyTextHorizontal`.
  Template m_flyIconPrefab;
  Template m_flyTextHorizontal;
  float m_textFlyHeight = 1;
  float m_iconFlyTime = 0.5F;

  /// Flies item `id` from `start` to its counter, and gives the seconds that this takes.
  float PlayFlying(const SceneObject& start, int id);
  void FlyAllItem(int itemId, const SceneObject& start) { PlayFlying(start, itemId); }
  /// Floats the item's icon, or `icon`, with "+count", or `text`. A `size` of -1 keeps the template's.
  void FlyIcon(int itemId, const SceneObject& start, double count, const Sprite* icon = nullptr,
               std::string_view text = {}, float size = -1);
  void FlyText(const SceneObject& start, std::string_view content);
  void FlyTextHorizontal(std::string_view content);

  // The room asks for these, but they have no effect of their own.
  void FlyFreeEnergy(const SceneObject& /*start*/) {}
  void FlyStarUnlockDecoration(Vec2 /*endPos*/) {}
  void FlyUnlockedEffect(Vec2 /*startPos*/) {}
};

/// Lets the coins that the player's snake picks up fly to the counter. Call it once, before launch.
void InstallCoinFlights();
