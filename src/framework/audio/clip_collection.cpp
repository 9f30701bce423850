#include "framework/audio/clip_collection.h"

#include "engine/audio/audio_clip.h"
#include "framework/assets/asset_manager.h"

LabelClipCollection::LabelClipCollection() {
  const auto clips = AssetManager::LoadAll<AudioClip>(std::string(AssetStore::kAudioLabel));
  if (!clips) return;
  for (const AudioClip* clip : *clips) m_clipDict.emplace(clip->Name(), clip);
}

const AudioClip* LabelClipCollection::GetClip(std::string_view name) const {
  const auto found = m_clipDict.find(name);
  if (found != m_clipDict.end()) return found->second;
  Log::Info("[Audio] couldn't be found clip : {}", name);
  return nullptr;
}
