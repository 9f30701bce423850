#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/list.h"

class AudioClip;

/// Clips by name.
class IClipCollection {
 public:
  virtual ~IClipCollection() = default;

  /// Null when no clip has that name.
  virtual const AudioClip* GetClip(std::string_view name) const = 0;
};

/// A fixed set of clips. Asking for one that it lacks is noted in the log.
class NamedClips : public IClipCollection {
 public:
  explicit NamedClips(const List<const AudioClip*>& clips);

  const AudioClip* GetClip(std::string_view name) const override;

 private:
  std::map<std::string, const AudioClip*, std::less<>> m_clipDict;
};

/// Every clip of the label "audio", loaded at once.
class LabelClipCollection final : public NamedClips {
 public:
  LabelClipCollection();
};

/// Every clip of the built content, taken without the asset store.
/// Unreached: the game never runs this.
class ResourceClipCollection final : public NamedClips {
 public:
  ResourceClipCollection();
};
