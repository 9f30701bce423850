#pragma once

#include <string>

#include "engine/scene/component.h"

class AudioClip;

/// Plays a clip from a scene, as an effect or as the background track.
class AudioPlayer final : public Component {
 public:
  enum class Type { Effect, Background };

  /// The asset key that `clip` is loaded from when it is not set:  `AssetStore::ClipKey("music")`.
  std::string clipReference;
  const AudioClip* clip = nullptr;
  Type type = Type::Effect;
  /// Plays whenever it is enabled.
  bool playOnAwake = false;

  void Play();

  void OnEnable() override {
    if (playOnAwake) Play();
  }
};
