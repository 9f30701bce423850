#pragma once

#include "engine/app/screen.h"
#include "engine/draw/camera.h"
#include "platform/headless_display.h"
#include "support/engine_test.h"

/// An engine that draws, through a camera at the origin, on a screen of 320 x 180 pixels that shows 32 x 18 units.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    m_devices.graphics = &m_display;
    Relaunch();
    Screen::SetPixelSize(m_display.PixelSize());
    m_camera = Scenes::NewObject("Camera").Add<Camera>();
    m_camera->SetOrthographicSize(9);
  }
  /// The app's textures go before the display does.
  ~DrawingTest() override { m_app.reset(); }

  const Bitmap& Shoot() {
    m_app->Draw();
    return m_shot = m_display.ReadScreen();
  }

  /// The colour of the last shot at a point of the world, as 0xRRGGBB.
  uint32_t ColorAt(Vec2 point) const {
    const PixelPoint pixel = Screen::ToPixels(m_camera->WorldToScreen(point));
    const Rgba color = m_shot.At(pixel.x, pixel.y);
    return static_cast<uint32_t>(color.r << 16 | color.g << 8 | color.b);
  }

  HeadlessDisplay m_display{{320, 180}};
  Handle<Camera> m_camera;
  Bitmap m_shot;
};
