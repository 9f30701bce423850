#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/core/signal.h"

enum class AssetStatus { Pending, Succeeded, Failed };

/// One load from the asset store. Copies share it. It completes at the start of the next frame, or when waited for.
class AssetOperation {
 public:
  /// False for a default one, and after `Release`.
  /// Unreached: the game never runs this.
  bool IsValid() const { return m_load != nullptr; }
  AssetStatus Status() const { return m_load ? m_load->status : AssetStatus::Failed; }

  /// The asset; null unless the load succeeded and gave a `T`: a `Sprite`, a `Template` or an `AudioClip`.
  template <class T>
  const T* Result() const {
    const auto* asset = m_load ? std::any_cast<const T*>(&m_load->result) : nullptr;
    return asset ? *asset : nullptr;
  }

  /// The assets of a `LoadAll`; none unless it succeeded and they are `T`s.
  template <class T>
  std::optional<List<const T*>> Results() const {
    const auto* assets = m_load ? std::any_cast<List<const T*>>(&m_load->result) : nullptr;
    return assets ? std::optional(*assets) : std::nullopt;
  }

  void WaitForCompletion() const;
  /// `callback` runs when the load completes, well or not; at once if it has.
  /// Unreached: the game never runs this.
  void OnCompleted(std::function<void(const AssetOperation&)> callback) const;
  /// Lets go of the load. The asset itself stays good for the life of the app.
  /// Unreached: the game never runs this.
  void Release() { m_load.reset(); }

 private:
  friend class AssetStore;

  struct Load {
    std::string key;
    bool all = false;
    AssetStatus status = AssetStatus::Pending;
    std::any result;
    std::vector<std::function<void(const AssetOperation&)>> callbacks;
  };

  std::shared_ptr<Load> m_load;
};

/// Finds assets by key or label. The first load of a key that names nothing logs an error.
///
///   "Assets/_Res/Atlas/Kit.spriteatlas[panel]"   a sprite
///   "Assets/_Res/Effects/Coin.template"          the template "Effects/Coin" of `Resources`
///   "Assets/_Res/Audio/music.wav"                a clip
///   "audio"                                      the label of every clip
class AssetStore {
 public:
  static constexpr std::string_view kRoot = "Assets/_Res/";
  static constexpr std::string_view kTemplateExtension = ".template";
  static constexpr std::string_view kAudioLabel = "audio";

  static AssetOperation Load(std::string key) { return Start(std::move(key), false); }
  /// Every asset under a key or a label.
  static AssetOperation LoadAll(std::string key) { return Start(std::move(key), true); }
  static std::string ClipKey(std::string_view clipName);

  /// How many loads have been started.
  /// Unreached: the game never runs this.
  static int LoadCount();

  void CompletePending();

 private:
  friend class AssetOperation;

  static AssetOperation Start(std::string key, bool all);
  std::any Resolve(const std::string& key, bool all);

  std::vector<AssetOperation> m_pending;
  List<std::string> m_reportedMissing;
  int m_loadCount = 0;
};
