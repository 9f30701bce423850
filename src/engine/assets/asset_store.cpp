/*
 * `Start` queues an operation whose `Load` is shared by all its copies, so completing one
 * completes them all. That happens in `CompletePending` or in an earlier `WaitForCompletion`; both
 * end in `Resolve`, which picks the kind of asset from the shape of the key. The result is a
 * `const T*` or, for `LoadAll`, a `List<const T*>`, and the readers must ask for exactly that
 * type.
 */
#include "engine/assets/asset_store.h"

#include <utility>

#include "engine/app/app.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/sprites.h"
#include "engine/scene/template.h"

namespace {

constexpr std::string_view kClipFolder = "Audio/";
constexpr std::string_view kClipExtension = ".wav";
constexpr std::string_view kAtlasExtension = ".spriteatlas[";

/// What `text` holds between the two, if it begins and ends with them.
std::optional<std::string_view> Inside(std::string_view text, std::string_view prefix, std::string_view suffix) {
  // The prefix is cut off before the suffix is tested, so the two can never share characters.
  if (!text.starts_with(prefix)) return std::nullopt;
  text.remove_prefix(prefix.size());
  if (!text.ends_with(suffix)) return std::nullopt;
  return text.substr(0, text.size() - suffix.size());
}

template <class T>
std::any AsResult(const T* asset, bool all) {
  // An empty `any` is what marks a failed load; one that held a null pointer would count as a
  // success.
  if (!asset) return {};
  return all ? std::any(List<const T*>{asset}) : std::any(asset);
}

}  // namespace

void AssetOperation::WaitForCompletion() const {
  if (Status() != AssetStatus::Pending) return;
  const AssetOperation self = *this;  // A callback may release this one.
  Load& load = *self.m_load;
  load.result = App::Get<AssetStore>().Resolve(load.key, load.all);
  load.status = load.result.has_value() ? AssetStatus::Succeeded : AssetStatus::Failed;
  // Result and status are set by now, so a callback that registers another on this load has it run
  // at once. Taking the list out first means that no callback runs twice.
  for (const auto& callback : std::exchange(load.callbacks, {})) {
    RunContained("an asset's completion notice", [&] { callback(self); });
  }
}

void AssetOperation::OnCompleted(std::function<void(const AssetOperation&)> callback) const {
  if (Status() == AssetStatus::Pending) {
    m_load->callbacks.push_back(std::move(callback));
  } else {
    callback(AssetOperation(*this));
  }
}

AssetOperation AssetStore::Start(std::string key, bool all) {
  auto& store = App::Get<AssetStore>();
  AssetOperation operation;
  operation.m_load = std::make_shared<AssetOperation::Load>(AssetOperation::Load{.key = std::move(key), .all = all});
  store.m_pending.push_back(operation);
  ++store.m_loadCount;
  return operation;
}

std::string AssetStore::ClipKey(std::string_view clipName) {
  return fmt::format("{}{}{}{}", kRoot, kClipFolder, clipName, kClipExtension);
}

int AssetStore::LoadCount() { return App::Get<AssetStore>().m_loadCount; }

void AssetStore::CompletePending() {
  // The queue is emptied before the loop, so a load that a callback starts joins a fresh queue and
  // waits for the next call. Operations that were already waited for return at once.
  for (const AssetOperation& operation : std::exchange(m_pending, {})) operation.WaitForCompletion();
}

std::any AssetStore::Resolve(const std::string& key, bool all) {
  if (key == kAudioLabel && all) return AudioClip::All();

  const std::string_view path = Inside(key, kRoot, "").value_or("");
  // "Atlas/Kit.spriteatlas[panel]" splits into "Atlas/Kit" and "panel". Without the extension
  // `atlas` is the whole path, and the empty rest fails the test below.
  const std::string_view atlas = path.substr(0, path.find(kAtlasExtension));
  if (const auto name = Inside(path.substr(atlas.size()), kAtlasExtension, "]")) {
    // It reports a missing one itself. The analyser loses track of the list that std::any holds once it is returned.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    return AsResult(Sprites::Find(atlas, *name), all);
  }

  std::any result;
  if (const auto name = Inside(path, "", kTemplateExtension)) result = AsResult(Templates::Find(*name), all);
  if (const auto name = Inside(path, kClipFolder, kClipExtension)) result = AsResult(AudioClip::Find(*name), all);
  if (!result.has_value() && !m_reportedMissing.Contains(key)) {
    m_reportedMissing.push_back(key);
    Log::Error("No asset has the key {}", key);
  }
  return result;
}
