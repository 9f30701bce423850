/*
 * Playback is followed by a countdown in real time rather than by asking the device, so a source
 * ends on time even without one. `m_voice` stays `kNoVoice` when there is no device, and each call
 * to the speaker after `Play` depends on that check. `HoldIfDue` brings the voice in line with the
 * source's own pause and the app's.
 */
#include "engine/audio/audio_source.h"

#include <limits>
#include <utility>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/audio/speaker.h"
#include "engine/core/geometry.h"

namespace {

/// Only a source that has a voice may ask.
Speaker& TheSpeaker() { return *App::Devices().speaker; }

}  // namespace

void AudioSource::SetClip(const AudioClip* clip) {
  if (clip == m_clip) return;
  Stop();
  m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
  // Written so that NaN, which fails the comparison, becomes 0.
  m_volume = volume > 0 ? Clamp01(volume) : 0;
  ApplyLoudness();
}

void AudioSource::SetMuted(bool muted) {
  m_muted = muted;
  ApplyLoudness();
}

void AudioSource::ApplyLoudness() const {
  if (m_voice != Speaker::kNoVoice) TheSpeaker().SetVolume(m_voice, Loudness());
}

void AudioSource::Play() {
  Stop();
  if (!IsRunning() || !m_clip || m_clip->Length() == 0) return;
  m_state = State::Playing;
  // Infinity less a frame's time is still infinity, so a loop never runs out.
  m_secondsLeft = m_loop ? std::numeric_limits<float>::infinity() : m_clip->Length();
  if (App::Devices().speaker) m_voice = TheSpeaker().Play(m_clip->File(), Loudness(), m_loop);
  // `Stop` has cleared `m_held`, so a clip started while the app is paused or suspended is held
  // right away.
  HoldIfDue();
}

void AudioSource::Pause() {
  if (m_state == State::Playing) m_state = State::Paused;
  HoldIfDue();
}

void AudioSource::Resume() {
  if (m_state == State::Paused) m_state = State::Playing;
  HoldIfDue();
}

void AudioSource::Stop() {
  // The voice may have ended by itself already; the speaker ignores such calls.
  if (m_voice != Speaker::kNoVoice) TheSpeaker().Stop(std::exchange(m_voice, Speaker::kNoVoice));
  m_state = State::Stopped;
  m_held = false;
}

void AudioSource::HoldIfDue() {
  const bool held = m_state == State::Paused || App::IsPaused() || App::IsSuspended();
  if (std::exchange(m_held, held) != held && m_voice != Speaker::kNoVoice) TheSpeaker().SetPaused(m_voice, held);
}

void AudioSource::LateUpdate() {
  if (m_state != State::Playing) return;
  if (!m_held) m_secondsLeft -= Time::RealDeltaTime();
  HoldIfDue();
  // The voice ends by itself; stopping it here would clip what the device has yet to play.
  if (m_secondsLeft <= 0) m_state = State::Stopped;
}
