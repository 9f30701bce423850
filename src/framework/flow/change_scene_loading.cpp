/*
 * Steps the transition screen one state per update, from StartIn through InFinish to Stay, where
 * it rests until StartOut is called.
 */
#include "framework/flow/change_scene_loading.h"

#include "engine/ui/slider.h"

void ChangeSceneLoading::SetSliderValue(float value) {
  if (m_loadSlider) m_loadSlider->SetValue(value);
}

// StartOut ends only once the slider is full, or when there is no slider.
void ChangeSceneLoading::Update() {
  if (m_loadingSceneState == ELoadingSceneState::StartIn) {
    m_loadingSceneState = ELoadingSceneState::InFinish;
  } else if (m_loadingSceneState == ELoadingSceneState::InFinish) {
    m_loadingSceneState = ELoadingSceneState::Stay;
  } else if (m_loadingSceneState == ELoadingSceneState::StartOut && (!m_loadSlider || m_loadSlider->Value() >= 1)) {
    m_loadingSceneState = ELoadingSceneState::OutFinish;
  }
}
