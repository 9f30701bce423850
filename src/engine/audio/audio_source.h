#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays one clip at a time. It ignores the time scale, stands still while the app is paused or suspended, and stops
/// when it is disabled. Without a sound device it behaves the same, in silence.
class AudioSource final : public Component {
 public:
  AudioSource() { RunWhileSuspended(); }

  const AudioClip* Clip() const { return m_clip; }
  /// Stops the clip that was playing.
  void SetClip(const AudioClip* clip);
  /// Unreached: the game never runs this.
  bool Loops() const { return m_loop; }
  /// Counts from the next `Play`.
  void SetLoop(bool loop) { m_loop = loop; }
  /// Unreached: the game never runs this.
  float Volume() const { return m_volume; }
  /// From 0 to 1.
  void SetVolume(float volume);
  /// Unreached: the game never runs this.
  bool IsMuted() const { return m_muted; }
  void SetMuted(bool muted);

  /// From the start.
  void Play();
  /// Unreached: the game never runs this.
  void Pause();
  /// Goes on from where `Pause` left it.
  /// Unreached: the game never runs this.
  void Resume();
  void Stop();
  /// Started, and neither paused nor over.
  /// Unreached: the game never runs this.
  bool IsPlaying() const { return m_state == State::Playing; }

  void LateUpdate() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool /*paused*/) override { HoldIfDue(); }

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness() const { return m_muted ? 0 : m_volume; }
  void ApplyLoudness() const;
  void HoldIfDue();

  const AudioClip* m_clip = nullptr;
  int64_t m_voice = 0;
  State m_state = State::Stopped;
  float m_secondsLeft = 0;
  float m_volume = 1;
  bool m_loop = false;
  bool m_muted = false;
  bool m_held = false;
};
