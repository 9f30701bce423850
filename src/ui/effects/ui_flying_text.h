#pragma once

#include <deque>

#include "ui/panel/ui_base_item.h"

/// One floating text.
class UIFlyText final : public UIBaseItem {
 public:
  Handle<CanvasGroup> cg;
  Handle<Text> m_flyTxt;

  /// An empty `content` keeps the text.
  /// Unreached: the game never runs this.
  void SetContent(std::string_view content);
};

/// A text holds for `duration` seconds of real time, then rises by `flyDistance` and fades over `appearDur`.
struct FloatingMotion {
  float duration = 0.5F;
  float appearDur = 1;
  float flyDistance = 150;
};

/// Texts that hold at a point of the screen, then float up and fade. Any number may show at once.
class UIFlyingText final : public Component {
 public:
  /// Carries a `UIFlyText`.
  Template textPref;

  void Show(std::string_view msg, Vec2 position, const FloatingMotion& motion = {});

  void Start() override;

 private:
  void FloatAway(Handle<UIFlyText> text, const FloatingMotion& motion);
  UIFlyText& GetPoolText();
  void RecyclePoolText(UIFlyText& text);

  std::deque<Handle<UIFlyText>> m_pool;
};
