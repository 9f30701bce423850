/*
 * Plays a background track on one looping source and effects on sources drawn from a pool. Init
 * must run before any playback, since it makes the background source and stores the clips and
 * settings. An effect's source moves into the playing list, and a task brings it back to the pool
 * after the clip's length. Volumes and mutes are worked out from the shared settings when a sound
 * starts, and again in ApplySetting.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task.h"
#include "framework/save/game_saver.h"
#include "framework/save/record_access.h"

Handle<AudioManager> AudioManagerLocator::Instance() {
  Handle<AudioManager>& instance = App::Get<AudioManagerLocator>().m_instance;
  if (instance) return instance;
  // What can fail comes first, so that no manager is left without its settings.
  auto clips = std::make_unique<LabelClipCollection>();
  AudioSetting& setting = App::Get<RecordAccess>().GetAudioSetting(GameSaver::Record());
  if (instance) return instance;  // Loading the record has played a sound.
  instance = Scenes::KeptRoot().AddChild("[AudioManager]").Add<AudioManager>();
  instance->Init(std::move(clips), setting);
  return instance;
}

void AudioManager::Init(std::unique_ptr<IClipCollection> clipCollection, Setting& setting) {
  m_backgroundPlayer = CreateAudioSource("Background");
  m_backgroundPlayer->SetLoop(true);
  m_clipCollection = std::move(clipCollection);
  m_settings = &setting;
  ApplySetting();
}

void AudioManager::ApplySetting() {
  SetBackgroundAudioSource(*m_backgroundPlayer);
  // Idle sources are left out, as PlayEffect sets them up when they are next used.
  for (const Handle<AudioSource>& source : m_effectPlayers) SetEffectAudioSource(*source);
}

void AudioManager::SetBackgroundAudioSource(AudioSource& source) const {
  // A background volume of 0.5 under a total of 0.8 gives 0.4.
  source.SetVolume(m_settings->backgroundVolume * m_settings->totalVolume);
  source.SetMuted(m_settings->isMute || m_settings->isBackgroundMute);
}

void AudioManager::SetEffectAudioSource(AudioSource& source) const {
  source.SetVolume(m_settings->effectVolume * m_settings->totalVolume);
  source.SetMuted(m_settings->isMute || m_settings->isEffectMute);
}

void AudioManager::PlayEffect(std::string_view name) {
  if (const AudioClip* clip = m_clipCollection->GetClip(name)) PlayEffect(*clip);
}

void AudioManager::PlayEffect(const AudioClip& clip) {
  const Handle<AudioSource> source = GetAudioSource();
  // A pooled source may still carry the volume and mute of older settings.
  SetEffectAudioSource(*source);
  // Listed before the task starts, since ReturnToPool pools only a source that it finds in this
  // list.
  m_effectPlayers.push_back(source);
  source->SetClip(&clip);
  source->Play();
  StartTask(Recycle(source));
}

void AudioManager::PlayBackground(std::string_view name, Action complete) {
  if (const AudioClip* clip = m_clipCollection->GetClip(name)) PlayBackground(*clip, std::move(complete));
}

void AudioManager::PlayBackground(const AudioClip& clip, Action complete) {
  SetBackgroundAudioSource(*m_backgroundPlayer);
  m_backgroundPlayer->SetClip(&clip);
  m_backgroundPlayer->Play();
  if (complete) StartTask(OnAudioPlayComplete(clip.Length(), std::move(complete)));
}

void AudioManager::PauseBackground() { m_backgroundPlayer->Pause(); }
void AudioManager::ResumeBackground() { m_backgroundPlayer->Resume(); }

float AudioManager::GetClipLength(std::string_view name) const {
  const AudioClip* clip = m_clipCollection->GetClip(name);
  return clip ? clip->Length() : 0;
}

Handle<AudioSource> AudioManager::GetAudioSource() {
  // A new source is made only when none is idle, so effects that do not overlap share one.
  if (m_pool.empty()) return CreateAudioSource("Effect");
  const Handle<AudioSource> source = m_pool.back();
  m_pool.pop_back();
  return source;
}

AudioSource& AudioManager::CreateAudioSource(std::string name) {
  return Object().AddChild(std::move(name)).Add<AudioSource>();
}

Task AudioManager::Recycle(Handle<AudioSource> source) {
  co_await WaitForSeconds(source->Clip()->Length());
  ReturnToPool(source);
}

void AudioManager::ReturnToPool(Handle<AudioSource> source) {
  // Pooled only if it was still on the playing list, so a second return cannot put it in the pool
  // twice and hand it to two effects.
  if (m_effectPlayers.Remove(source)) m_pool.push_back(source);
}

Task AudioManager::OnAudioPlayComplete(float duration, Action complete) {
  co_await WaitForSeconds(duration);
  // An exception from the caller's handler is logged here and does not leave the task.
  try {
    complete();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}
