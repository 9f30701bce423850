#pragma once

#include "ui/unplaced/screen_blur_effect.h"

class CanvasGroup;
class RawImage;

/// A view that stands on a blurred picture of what was behind it.
class BaseView final : public Component {
 public:
  bool need_blur_bg = true;
  /// Whether the picture takes in the interface too.
  bool use_ui_blur = true;
  BlurType blur_type = BlurType::ScreenShot;
  Handle<RawImage> rawImage;
  Handle<CanvasGroup> canvasGroup;

  /// From now on, it takes a new picture on each `Logic_Page_GameIn`.
  void Init();

  void OnDisable() override;

 private:
  void ShowBlur();
  void SetBlurImage(const ScreenBlurEffect::Picture& picture);
  void SetVisible(bool visible);
};
