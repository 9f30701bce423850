/*
 * Starts a load unless the last one succeeded, then either blocks for the result or calls back on
 * completion; both ways share one handle.
 */
#include "framework/assets/asset_loader.h"

void AssetLoader::StartUnlessLoaded(StartLoad start) {
  if (m_handle.Status() != AssetStatus::Succeeded) m_handle = start(m_key);
}

const AssetOperation& AssetLoader::Await(StartLoad start) {
  StartUnlessLoaded(start);
  m_handle.WaitForCompletion();
  return m_handle;
}

void AssetLoader::Request(StartLoad start, bool autoRelease, std::function<void(const AssetOperation&)> onLoaded) {
  StartUnlessLoaded(start);
  m_handle.OnCompleted([self = Handle(this), autoRelease, onLoaded = std::move(onLoaded)](const AssetOperation& load) {
    if (load.Status() != AssetStatus::Succeeded) return;
    onLoaded(load);
    // Tested after the callback, which may itself have destroyed this loader.
    if (autoRelease && self) self->Release();
  });
}
