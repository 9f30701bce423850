#pragma once

#include "engine/scene/component.h"

class Button;

/// An overlay with a tip for an ad that failed, a strip over the banner's place and a button to remove ads.
/// Unreached: the game never runs this.
class AdTip final : public Component {
 public:
  static constexpr float androidBannerHeight = 150;

  Handle<SceneObject> failTip;
  Handle<SceneObject> bannerMask;
  Handle<Button> removeADBtn;

  void Start() override;
  /// For one second from the latest call.
  void ShowFailTip();
  void ShowBannerMask() { SetBannerMaskShown(true); }

 private:
  void SetBannerMaskShown(bool shown);
};

/// Marks an object as belonging to the ads. It does nothing.
class AdHelper final : public Component {};
