#pragma once

#include <functional>
#include <memory>

#include "engine/draw/camera.h"

enum class BlurType {
  /// Every frame.
  Normal,
  /// One frame, which is handed over and not shown.
  ScreenShot
};

struct BlurData {
  /// The step between samples, in pixels of the reduced picture.
  float blur_size = 1;
  int blur_iteration = 4;
  /// The picture is reduced by this factor first.
  int blur_down_sample = 4;
  /// How much wider each iteration reaches than the one before.
  float blur_spread = 1;
};

/// Blurs what the camera on its object draws.
class ScreenBlurEffect final : public Component {
 public:
  using Picture = std::shared_ptr<RenderTexture>;
  using PictureAction = std::function<void(const Picture&)>;

  /// `Screen` takes in the interface too.
  Camera::EffectScope scope = Camera::EffectScope::Camera;

  void EnableBlurRender(BlurType blur_type, const BlurData& data = {}, PictureAction callback = {});
  void DisabledBlurRender();

  void OnDestroy() override { DisabledBlurRender(); }

 private:
  Picture Render(Painter& painter, const Picture& frame);
  Picture Blur(Painter& painter, const RenderTexture& frame) const;

  BlurData m_data;
  PictureAction m_callback;
  bool m_blursEveryFrame = false;
};

/// Knows the blur effects of the main camera and of the interface's.
class BlurEffectManager final : public Component {
 public:
  Handle<ScreenBlurEffect> main_blur_effect;
  /// When unset, the one on the object "UICamera".
  Handle<ScreenBlurEffect> ui_blur_effect;

  /// None when no loaded scene has one.
  static Handle<BlurEffectManager> Instance();

  void EnableBlurScreenshot(bool use_ui_camera, const BlurData& data, ScreenBlurEffect::PictureAction callback) {
    EffectOf(use_ui_camera).EnableBlurRender(BlurType::ScreenShot, data, std::move(callback));
  }
  void EnableBlurCameraEffect(bool use_ui_camera, const BlurData& data = {}) {
    EffectOf(use_ui_camera).EnableBlurRender(BlurType::Normal, data);
  }
  void DisabledBlurCameraEffect(bool use_ui_camera) { EffectOf(use_ui_camera).DisabledBlurRender(); }

 private:
  ScreenBlurEffect& EffectOf(bool use_ui_camera);
};
