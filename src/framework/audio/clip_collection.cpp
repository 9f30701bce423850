/*
 * Fills a name-to-clip map once and looks names up in it; the two collections differ only in where
 * their clips come from.
 */
#include "framework/audio/clip_collection.h"

#include "engine/audio/audio_clip.h"
#include "framework/assets/asset_manager.h"

NamedClips::NamedClips(const List<const AudioClip*>& clips) {
  // When two clips share a name, the first one stays.
  for (const AudioClip* clip : clips) m_clipDict.emplace(clip->Name(), clip);
}

const AudioClip* NamedClips::GetClip(std::string_view name) const {
  const auto found = m_clipDict.find(name);
  if (found != m_clipDict.end()) return found->second;
  Log::Info("[Audio] couldn't be found clip : {}", name);
  return nullptr;
}

// A failed load gives an empty collection, where every lookup returns null.
LabelClipCollection::LabelClipCollection()
    : NamedClips(
          AssetManager::LoadAll<AudioClip>(std::string(AssetStore::kAudioLabel)).value_or(List<const AudioClip*>())) {}

ResourceClipCollection::ResourceClipCollection() : NamedClips(AudioClip::All()) {}
