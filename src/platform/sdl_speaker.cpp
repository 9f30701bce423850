/*
 * Plays sound files through SDL_mixer, loading a file on its first play and keeping it until the
 * speaker is destroyed. A play takes a free channel and writes a new voice number into
 * m_voiceByChannel there. The other calls find the channel by that number, and do nothing once a
 * later sound has overwritten it.
 */
#include "platform/sdl_speaker.h"

#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Beyond this many at once, one more sound is not missed.
constexpr int kChannels = 64;

}  // namespace

SdlSpeaker::SdlSpeaker() {
  m_open = m_audio.IsRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  if (m_open) m_voiceByChannel.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)), kNoVoice);
}

SdlSpeaker::~SdlSpeaker() {
  if (!m_open) return;
  // The chunks are freed while the mixer is still open. Files that failed to load are null here,
  // which Mix_FreeChunk accepts.
  for (const auto& [file, sound] : m_sounds) Mix_FreeChunk(sound);
  Mix_CloseAudio();
}

Mix_Chunk* SdlSpeaker::Loaded(const std::filesystem::path& file) {
  const auto [entry, isNew] = m_sounds.try_emplace(file);
  if (isNew) {
    entry->second = Mix_LoadWAV(file.c_str());
    // The null stays in the map, so a broken file is tried and logged once, not at each play.
    if (!entry->second) Log::Error("Cannot load {}: {}", file.string(), SDL_GetError());
  }
  return entry->second;
}

Speaker::Voice SdlSpeaker::Play(const std::filesystem::path& file, float volume, bool loop) {
  Mix_Chunk* sound = m_open ? Loaded(file) : nullptr;
  const int channel = sound ? Mix_GroupAvailable(-1) : -1;
  if (channel < 0) return kNoVoice;
  m_voiceByChannel[channel] = ++m_lastVoice;
  SetVolume(m_lastVoice, volume);  // First, or a muted sound could start with a click.
  Mix_PlayChannel(channel, sound, loop ? -1 : 0);
  return m_lastVoice;
}

void SdlSpeaker::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, RoundToInt(volume * MIX_MAX_VOLUME));
}

void SdlSpeaker::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) (paused ? Mix_Pause : Mix_Resume)(channel);
}

void SdlSpeaker::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}
