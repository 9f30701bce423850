#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_setting.h"
#include "framework/audio/clip_collection.h"

class AudioSource;

/// Plays one looping background track and any number of effects, under the player's saved settings.
class AudioManager final : public Component {
 public:
  using Setting = AudioSetting;

  /// `setting` is not copied, and must outlive the manager.
  void Init(std::unique_ptr<IClipCollection> clipCollection, Setting& setting);

  /// The record's own settings. Call `ApplySetting` after a change.
  /// Unreached: the game never runs this.
  Setting& Settings() const { return *m_settings; }
  void ApplySetting();

  /// A name that no clip has is logged, and nothing plays.
  void PlayEffect(std::string_view name);
  void PlayEffect(const AudioClip& clip);
  /// `complete` is called after the first time through; the track loops on.
  /// Unreached: the game never runs this.
  void PlayBackground(std::string_view name, Action complete = {});
  void PlayBackground(const AudioClip& clip, Action complete = {});
  /// Unreached: the game never runs this.
  void PauseBackground();
  /// Unreached: the game never runs this.
  void ResumeBackground();

  /// In seconds; 0 for an unknown name.
  /// Unreached: the game never runs this.
  float GetClipLength(std::string_view name) const;

 private:
  void SetBackgroundAudioSource(AudioSource& source) const;
  void SetEffectAudioSource(AudioSource& source) const;
  Handle<AudioSource> GetAudioSource();
  AudioSource& CreateAudioSource(std::string name);
  Task Recycle(Handle<AudioSource> source);
  void ReturnToPool(Handle<AudioSource> source);
  static Task OnAudioPlayComplete(float duration, Action complete);

  std::unique_ptr<IClipCollection> m_clipCollection;
  Setting* m_settings = nullptr;
  Handle<AudioSource> m_backgroundPlayer;
  /// The effect sources that are playing, and the idle ones with the latest to finish at the back.
  List<Handle<AudioSource>> m_effectPlayers;
  List<Handle<AudioSource>> m_pool;
};

/// The way to the one audio manager.
class AudioManagerLocator {
 public:
  /// Makes it on first use, which loads the clips and the record.
  static Handle<AudioManager> Instance();

 private:
  Handle<AudioManager> m_instance;
};

inline void PlaySound(std::string_view name) { AudioManagerLocator::Instance()->PlayEffect(name); }
