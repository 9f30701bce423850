#pragma once

#include <cstdint>
#include <filesystem>

/// The sound device. It mixes any number of voices; calls for a voice that has ended do nothing.
class Speaker {
 public:
  using Voice = int64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~Speaker() = default;

  /// Starts a WAV file. `volume` runs from 0 to 1.
  virtual Voice Play(const std::filesystem::path& file, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};
