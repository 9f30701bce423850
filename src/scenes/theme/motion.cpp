/*
 * Drives decorative movement by handing the seconds since an object was shown to a pose function.
 * `Motion` keeps the time, `Animate` runs it without end, and the named movements only supply
 * poses. A pose depends on the elapsed time alone, so showing the object again restarts it
 * cleanly. `PopIn` and `Pulse` both set the scale, and `Spin` and `Wiggle` the rotation, so such a
 * pair needs two nested objects.
 */
#include "scenes/theme/motion.h"

#include <limits>

#include "engine/app/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace theme {
namespace {

class Motion final : public Component {
 public:
  Motion(std::function<void(float)> pose, float length) : m_pose(std::move(pose)), m_length(length) {
    RunWhileSuspended();
  }

  void OnEnable() override {
    m_shownAt = Time::RealTime();
    m_isOver = false;
    // Applied at once, so that the object is not seen in its resting look before the first update.
    m_pose(0);
  }
  void LateUpdate() override {
    if (m_isOver) return;
    const auto seconds = static_cast<float>(Time::RealTime() - m_shownAt);
    m_pose(seconds);
    m_isOver = seconds >= m_length;
  }

 private:
  std::function<void(float)> m_pose;
  float m_length;
  double m_shownAt = 0;
  bool m_isOver = false;
};

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * kPi); }

}  // namespace

SceneObject& Animate(SceneObject& object, std::function<void(float)> pose) {
  return AnimateFor(object, std::numeric_limits<float>::infinity(), std::move(pose));
}

SceneObject& AnimateFor(SceneObject& object, float seconds, std::function<void(float)> pose) {
  return object.Add<Motion>(std::move(pose), seconds).Object();
}

SceneObject& PopIn(SceneObject& object, float delay) {
  return Animate(object, [&object, delay](float seconds) {
    // With a delay of 0.1 the object stays at scale 0 until then and is full size at 0.32.
    const float scale = Lerp(0.7F, 1.F, Eased(Ease::OutBack, (seconds - delay) / 0.22F));
    object.SetLocalScale(seconds < delay ? 0 : scale);
  });
}

SceneObject& Spin(SceneObject& object, float degreesPerSecond) {
  return Animate(object, [=, &object](float seconds) { object.SetLocalRotation(-degreesPerSecond * seconds); });
}

// The wave is shifted to run from 0 to 1, so an amount of 0.04 gives scales from 1 to 1.04.
SceneObject& Pulse(SceneObject& object, float amount) {
  return Animate(object,
                 [=, &object](float seconds) { object.SetLocalScale(1 + amount * (1 + Wave(seconds, 1.4F)) / 2); });
}

SceneObject& Bob(SceneObject& object, float height) {
  // `rest` is read when this is called, so place the object first; a later move is overwritten on
  // the next frame.
  return Animate(object, [&object, height, rest = object.Rect().AnchoredPosition()](float seconds) {
    object.Rect().SetAnchoredPosition(rest + Vec2(0, height * Wave(seconds, 2.4F)));
  });
}

SceneObject& Wiggle(SceneObject& object) {
  return Animate(object, [&object](float seconds) {
    // Every 2.5 seconds come three swings of 0.2 seconds, fading from 10 degrees to none.
    const float sinceRattle = std::fmod(seconds, 2.5F);
    object.SetLocalRotation(10 * Clamp01(1 - sinceRattle / 0.6F) * Wave(sinceRattle, 0.2F));
  });
}

}  // namespace theme
