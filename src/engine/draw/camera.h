#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/scene/scene_object.h"

class Painter;
class RenderTexture;
class Tween;

/// An upright, orthographic view of the world, centred on its object.
class Camera final : public Component {
 public:
  /// A post-processing step. It may draw into textures of its own, and gives the picture to show: `frame` or another.
  using Effect = std::function<std::shared_ptr<RenderTexture>(Painter&, const std::shared_ptr<RenderTexture>& frame)>;

  /// The running camera of the least depth that draws to the screen and is no overlay, if there is one.
  static Handle<Camera> Main();
  /// The running cameras, by depth.
  static const List<Camera*>& All();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  float Aspect() const;
  /// The part of the world that it shows.
  Bounds ViewBounds() const;

  LayerMask Layers() const { return m_layers; }
  void SetLayers(LayerMask layers) { m_layers = layers; }
  /// The part of the screen or the target that it fills, in fractions.
  const Bounds& Viewport() const { return m_viewport; }
  void SetViewport(const Bounds& viewport) { m_viewport = viewport; }
  void SetClearColor(const Color& color) { m_clearColor = color; }
  /// Cameras of greater depth draw later.
  int Depth() const { return m_depth; }
  void SetDepth(int depth);

  /// Draws into `target` in place of the screen.
  void SetTarget(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }
  const std::shared_ptr<RenderTexture>& Target() const { return m_target; }

  /// An overlay camera clears nothing, and draws only as part of the camera that it was added to.
  bool IsOverlay() const { return m_isOverlay; }
  /// Unreached: the game never runs this.
  void AddOverlay(Camera& overlay);
  const List<Handle<Camera>>& Overlays() const { return m_overlays; }

  /// What an effect works on: this camera's picture with its overlays, or the finished screen with its canvases.
  enum class EffectScope { Camera, Screen };
  /// An empty `effect` ends it, which an effect may do itself.
  /// Unreached: the game never runs this.
  void SetEffect(Effect effect, EffectScope scope = EffectScope::Camera);

  /// Viewport points run from (0, 0) at the lower left of the view to (1, 1); screen points are those of `Screen`.
  Vec2 WorldToViewport(Vec2 point) const;
  /// Unreached: the game never runs this.
  Vec2 ViewportToWorld(Vec2 point) const { return ViewBounds().At(point); }
  Vec2 WorldToScreen(Vec2 point) const;
  /// Unreached: the game never runs this.
  Vec2 ScreenToWorld(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class FrameComposer;

  float m_orthographicSize = 5;
  LayerMask m_layers = kAllLayers;
  Bounds m_viewport{Vec2(0), Vec2(1)};
  Color m_clearColor = Color::Black();
  int m_depth = 0;
  bool m_isOverlay = false;
  std::shared_ptr<RenderTexture> m_target;
  List<Handle<Camera>> m_overlays;
  Effect m_effect;
  EffectScope m_effectScope = EffectScope::Camera;
};

Tween& TweenOrthographicSize(Camera& camera, float to, float duration);
