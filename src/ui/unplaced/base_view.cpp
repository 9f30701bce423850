/*
 * Puts a blurred screenshot behind a view when Logic_Page_GameIn arrives. The view hides, asks
 * BlurEffectManager for a picture and shows itself again once SetBlurImage receives it; OnDisable
 * lets the picture go.
 */
#include "ui/unplaced/base_view.h"

#include "engine/core/signal.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/events/events.h"

void BaseView::Init() { Listen(EEventType::Logic_Page_GameIn, this, &BaseView::ShowBlur); }

void BaseView::ShowBlur() {
  if (!need_blur_bg || blur_type != BlurType::ScreenShot) return;
  // It steps aside for a frame, to stay out of its own picture.
  SetVisible(false);
  BlurEffectManager::Instance()->EnableBlurScreenshot(use_ui_blur, {.blur_down_sample = 1},
                                                      WhileAlive(this, &BaseView::SetBlurImage));
}

void BaseView::SetBlurImage(const ScreenBlurEffect::Picture& picture) {
  rawImage->SetTexture(picture);
  SetVisible(true);
}

void BaseView::SetVisible(bool visible) {
  Object().SetActive(visible);
  canvasGroup->SetAlpha(visible ? 1 : 0);
}

void BaseView::OnDisable() {
  // With a texture set, dropping it is enough. Otherwise only the every-frame blur has something
  // to switch off, and the manager may be gone by then.
  if (rawImage && rawImage->GetTexture()) {
    rawImage->SetTexture(nullptr);
  } else if (const auto blur = BlurEffectManager::Instance(); blur && blur_type == BlurType::Normal) {
    blur->DisabledBlurCameraEffect(use_ui_blur);
  }
}
