/*
 * Loads its clip by key if none is set, then hands it to the shared manager as background track or
 * effect.
 */
#include "framework/audio/audio_player.h"

#include "engine/audio/audio_clip.h"
#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"

void AudioPlayer::Play() {
  // The clip is kept for later plays; a load that gives null is tried again next time.
  if (!clip && !clipReference.empty()) clip = AssetManager::Load<AudioClip>(clipReference);
  if (!clip) return;
  if (type == Type::Background) {
    AudioManagerLocator::Instance()->PlayBackground(*clip);
  } else {
    AudioManagerLocator::Instance()->PlayEffect(*clip);
  }
}
