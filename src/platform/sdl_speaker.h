#pragma once

#include <map>

#include "engine/audio/speaker.h"
#include "engine/core/list.h"
#include "platform/sdl.h"

struct Mix_Chunk;

/// The machine's sound card. Without one, it accepts everything and plays nothing.
class SdlSpeaker final : public Speaker {
 public:
  SdlSpeaker();
  ~SdlSpeaker() override;

  /// Unreached: the game never runs this.
  bool IsOpen() const { return m_open; }

  Voice Play(const std::filesystem::path& file, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;

 private:
  Mix_Chunk* Loaded(const std::filesystem::path& file);
  /// -1 once another voice has taken its channel.
  int ChannelOf(Voice voice) const { return m_voiceByChannel.IndexOf(voice); }

  SdlSubsystem m_audio{SDL_INIT_AUDIO};
  bool m_open = false;
  std::map<std::filesystem::path, Mix_Chunk*> m_sounds;
  List<Voice> m_voiceByChannel;
  Voice m_lastVoice = kNoVoice;
};
