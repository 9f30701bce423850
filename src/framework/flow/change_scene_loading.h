#pragma once

#include "engine/scene/component.h"

class Slider;

/// The transition screen: a progress bar, and the states through which a scene switch leads it in and out.
class ChangeSceneLoading final : public Component {
 public:
  enum class ELoadingSceneState { None, StartIn, In, InFinish, Stay, StartOut, Outing, OutFinish };

  Handle<Slider> m_loadSlider;

  ELoadingSceneState State() const { return m_loadingSceneState; }
  void StartIn() { m_loadingSceneState = ELoadingSceneState::StartIn; }
  void StartOut() { m_loadingSceneState = ELoadingSceneState::StartOut; }
  void SetSliderValue(float value);

  void Awake() override { SetSliderValue(0); }
  void Update() override;

 private:
  ELoadingSceneState m_loadingSceneState = ELoadingSceneState::None;
};
