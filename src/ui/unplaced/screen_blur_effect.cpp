/*
 * Blurs camera frames through an effect hooked into the camera. EnableBlurRender stores the
 * settings and installs Render, which either returns the blurred picture on every frame or hands
 * it to the callback once and unhooks itself. BlurEffectManager passes requests to the effect of
 * the main or the interface camera.
 */
#include "ui/unplaced/screen_blur_effect.h"

#include "engine/draw/blur.h"
#include "engine/draw/render_texture.h"
#include "engine/scene/scenes.h"

void ScreenBlurEffect::EnableBlurRender(BlurType blur_type, const BlurData& data, PictureAction callback) {
  m_data = data;
  m_callback = std::move(callback);
  if (blur_type == BlurType::Normal) m_blursEveryFrame = true;
  Object().Get<Camera>().SetEffect(std::bind_front(&ScreenBlurEffect::Render, this), scope);
}

void ScreenBlurEffect::DisabledBlurRender() {
  m_blursEveryFrame = false;
  m_callback = {};
  if (auto* camera = Object().Find<Camera>()) camera->SetEffect({});
}

ScreenBlurEffect::Picture ScreenBlurEffect::Render(Painter& painter, const Picture& frame) {
  Picture blurred = Blur(painter, *frame);
  if (m_blursEveryFrame) return blurred;
  // The callback is moved out first because DisabledBlurRender clears it. It runs after the
  // unhooking, so a new request made inside it isn't cancelled.
  const PictureAction deliver = std::move(m_callback);
  DisabledBlurRender();
  if (deliver) deliver(blurred);
  return frame;
}

ScreenBlurEffect::Picture ScreenBlurEffect::Blur(Painter& painter, const RenderTexture& frame) const {
  const PixelPoint size = frame.Size() / std::max(m_data.blur_down_sample, 1);
  auto picture = std::make_shared<RenderTexture>(size);
  RenderTexture halfway(size);
  CopyPicture(painter, frame, *picture);
  for (int pass = 1; pass <= m_data.blur_iteration; ++pass) {
    // The step grows with each pass: the default size and spread of 1 give 2, 3, 4 and 5. Each
    // pass ends back in `picture`, so it holds the result even with 0 iterations.
    const float step = m_data.blur_size * (m_data.blur_spread * static_cast<float>(pass) + 1);
    BlurPicture(painter, *picture, halfway, BlurPass::Horizontal, step);
    BlurPicture(painter, halfway, *picture, BlurPass::Vertical, step);
  }
  return picture;
}

Handle<BlurEffectManager> BlurEffectManager::Instance() { return Scenes::Find<BlurEffectManager>(); }

ScreenBlurEffect& BlurEffectManager::EffectOf(bool use_ui_camera) {
  if (!use_ui_camera) return *main_blur_effect;
  // Looked up once, then kept in the field.
  if (!ui_blur_effect) ui_blur_effect = Handle<SceneObject>(Scenes::FindObject("UICamera"))->Get<ScreenBlurEffect>();
  return *ui_blur_effect;
}
